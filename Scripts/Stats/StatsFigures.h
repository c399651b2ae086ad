#pragma once

#include "Scripts/AvailableBoards.h"
#include "Scripts/Languages.h"
#include "Scripts/PersistedData.h"
#include "Scripts/PersistedHistory.h"

#include <optional>
#include <string>
#include <vector>

namespace Tandorel::Stats {

// The category key that counts every category of a language together.
inline constexpr const char* AllCategories = "Mixed";

// The distinct words of `language` found under category `key` in finished games, from the user
// record's counters; 0 when the record, the language, its counters or the key is missing, or
// when the stored count is below zero.
int LocatedWords(const PersistedUserData* userData, Languages language, const std::string& key);

// The distinct words of `language` under category `key` that the built-in boards hold, from
// the board index; none when the language or the key is missing from it.
std::optional<int> MaximumWords(const AvailableBoards& boards, Languages language, const std::string& key);

// How far `located` words go towards `maximum`: their ratio, capped at 1. With no maximum (0 or
// less, which only a faulty board index gives) there is no fraction to take, and it is 0.
float Progression(float located, int maximum);

// The text of a progression row for `located` words (fractional during a count-up; the count
// shows it raised to a whole number) out of `maximum`:
// "<b><size=120%>37</size></b> out of <b><size=120%>480</size></b> words found" on one line and
// "representing <b><size=120%>7.71%</size></b>" on the next, the numbers in the device's
// culture; "No entries yet" for none. With no maximum only the count is shown:
// "<b><size=120%>12</size></b> words found".
std::string ProgressText(float located, int maximum);

// The count a progression row shows for `located` words: the smallest whole number not below it.
int ShownCount(float located);

// The indexes of `keys`, largest key first; equal keys keep their order.
std::vector<size_t> OrderLargestFirst(const std::vector<double>& keys);

// Finished games of one language at each difficulty; 0 where the record has none (or, from a
// faulty record, fewer than none).
struct GamesPerDifficulty {
    int easy = 0;
    int medium = 0;
    int hard = 0;
    int Maximal() const;
};
GamesPerDifficulty LanguageGames(const PersistedHistory* history, Languages language);

// The width a games bar grows to, as a fraction of the full bar: `value` over `scale` (the
// largest count of any language at any difficulty), or a stub of 0.02 for no games.
float GamesBarScale(int value, int scale);

} // namespace Tandorel::Stats
