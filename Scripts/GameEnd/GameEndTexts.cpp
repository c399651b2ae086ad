/*
 * Builds the end panel's rich-text labels from a running animation value.
 */
#include "Scripts/GameEnd/GameEndTexts.h"

#include <cmath>

namespace Tandorel::GameEndTexts {

std::string NewWords(float value, int newWords)
{
    if (newWords < 1) return "No new words find";
    // Rounding up shows 3 for a value of 2.1, while the noun follows newWords.
    const long shown = std::lround(std::ceil(value));
    return "You found <b><size=130%>" + std::to_string(shown) + "</size></b> new " + (newWords < 2 ? "word" : "words") + "!";
}

std::string Count(float value) { return std::to_string(static_cast<long>(std::trunc(value))); }

} // namespace Tandorel::GameEndTexts
