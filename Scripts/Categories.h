#pragma once

#include "Platform/Containers/OrderedMap.h"
#include "Platform/Containers/OrderedSet.h"

#include <string>
#include <vector>

namespace Tandorel {

// The category list, resource "CategoriesSet": category key to the English words of the
// category, written exactly as the dictionaries write their translations.
class Categories : public Platform::OrderedMap<std::string, std::vector<std::string>> {
public:
    using OrderedMap::OrderedMap;
    // Read and written as the map it is.
    using JsonForm = Platform::OrderedMap<std::string, std::vector<std::string>>;
};

// The category list in the form the unique-word store uses: key to the set of its words,
// in the list's order; words compare exactly and repeats collapse.
class CategoriesHash : public Platform::OrderedMap<std::string, Platform::OrderedSet<std::string>> {
public:
    CategoriesHash() = default;
    explicit CategoriesHash(const Categories& categories);
};

} // namespace Tandorel
