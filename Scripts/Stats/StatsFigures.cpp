/*
 * The arithmetic and texts behind the statistics rows, as free functions without state of their
 * own. Lookups walk the user record, the board index or the history one level at a time and fall
 * back at the first missing level, so callers need no null checks. The results feed the rows'
 * texts, their bar widths and the sort keys of the screen.
 */
#include "Scripts/Stats/StatsFigures.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace Tandorel::Stats {

namespace {

std::string Emphasised(const std::string& text) { return "<b><size=120%>" + text + "</size></b>"; }

int AtLeastZero(int value) { return std::max(value, 0); }

} // namespace

int LocatedWords(const PersistedUserData* userData, Languages language, const std::string& key)
{
    if (!userData || !userData->UniqueWordsCounters) return 0;
    const auto* counters = userData->UniqueWordsCounters->Find(language);
    if (!counters || !counters->CategoryCounters) return 0;
    const int* count = counters->CategoryCounters->Find(key);
    return count ? AtLeastZero(*count) : 0;
}

std::optional<int> MaximumWords(const AvailableBoards& boards, Languages language, const std::string& key)
{
    // The board index is keyed by the language's name as text, whereas the user record is keyed by
    // the enum value itself.
    const auto* forLanguage = boards.Languages.Find(Platform::Json::EnumName(language));
    if (!forLanguage) return std::nullopt;
    const auto* forCategory = forLanguage->Categories.Find(key);
    if (!forCategory) return std::nullopt;
    return forCategory->UniqueWordsCount;
}

float Progression(float located, int maximum)
{
    // Written as a negation so that NaN, for which each comparison is false, also gives 0.
    if (maximum <= 0 || !(located > 0)) return 0;
    return std::min(located / static_cast<float>(maximum), 1.0f);
}

int ShownCount(float located)
{
    if (!(located > 0)) return 0;
    // Rounds up, so 12.4 during a count-up shows as 13. The work is done in double, which holds
    // the largest int exactly; the cap keeps the cast to int in range.
    double up = std::ceil(static_cast<double>(located));
    return up >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(up);
}

std::string ProgressText(float located, int maximum)
{
    if (!(located > 0)) return "No entries yet";
    std::string count = Emphasised(Platform::Text::FormatInteger(ShownCount(located)));
    if (maximum <= 0) return count + " words found";
    // For 37 of 480 the ratio is 0.07708, which times 100 and at two decimals reads 7.71. As the
    // ratio is capped, the percentage stops at 100 even if more words than the maximum were found.
    std::string percent = Platform::Text::FormatNumber(Progression(located, maximum) * 100.0, 2, 2) + "%";
    return count + " out of " + Emphasised(Platform::Text::FormatInteger(maximum)) + " words found\nrepresenting " +
           Emphasised(percent);
}

std::vector<size_t> OrderLargestFirst(const std::vector<double>& keys)
{
    std::vector<size_t> order(keys.size());
    std::iota(order.begin(), order.end(), size_t {0});
    // The comparison must stay strict, as the sort requires; equal keys then keep their order
    // through stable_sort. Keys 0.2, 0.5, 0.2 give the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] > keys[b]; });
    return order;
}

int GamesPerDifficulty::Maximal() const { return std::max({easy, medium, hard}); }

GamesPerDifficulty LanguageGames(const PersistedHistory* history, Languages language)
{
    GamesPerDifficulty out;
    if (!history || !history->LanguageEntries) return out;
    const LanguageEntry* entry = history->LanguageEntries->Find(language);
    if (!entry || !entry->Games) return out;
    // A difficulty absent from the record counts as 0, the same as a stored negative count.
    auto at = [entry](Difficulties difficulty) {
        const int* games = entry->Games->Find(difficulty);
        return games ? AtLeastZero(*games) : 0;
    };
    out.easy = at(Difficulties::Easy);
    out.medium = at(Difficulties::Medium);
    out.hard = at(Difficulties::Hard);
    return out;
}

float GamesBarScale(int value, int scale)
{
    // Also keeps a scale of 0 out of the division, which happens when no language has a finished
    // game. Otherwise 3 games on a scale of 12 give 0.25.
    if (value < 1 || scale < 1) return 0.02f;
    return static_cast<float>(value) / static_cast<float>(scale);
}

} // namespace Tandorel::Stats
