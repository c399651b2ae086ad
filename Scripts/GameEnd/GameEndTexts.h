#pragma once

#include <string>

namespace Tandorel::GameEndTexts {

// The new-words line of the end panel while its count runs at `value` towards `newWords`:
// "No new words find" when there are none; otherwise the running count rounded up, with the
// noun the final count takes ("word" for one, "words" for more).
std::string NewWords(float value, int newWords);

// A score label while its count runs: the value cut toward zero.
std::string Count(float value);

} // namespace Tandorel::GameEndTexts
