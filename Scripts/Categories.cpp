/*
 * Turns each category's word list into a set; an empty list yields an empty set.
 */
#include "Scripts/Categories.h"

namespace Tandorel {

CategoriesHash::CategoriesHash(const Categories& categories)
{
    for (const auto& [key, words] : categories) {
        auto& set = (*this)[key];
        for (const auto& word : words) set.insert(word);
    }
}

} // namespace Tandorel
