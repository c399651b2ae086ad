#pragma once

#include "Platform/Containers/OrderedMap.h"
#include "Platform/Json/Record.h"
#include "Platform/Time/DateTime.h"
#include "Platform/Time/TimeSpan.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Languages.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tandorel {

// One finished game.
struct HistoryEntry {
    Platform::TimeSpan Time;
    Difficulties Difficulty {};
    Platform::DateTime Date; // local time when the game was scored
    std::string FinalWord;   // the closing word

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        return std::tuple(Field("Time", &HistoryEntry::Time), Field("Difficulty", &HistoryEntry::Difficulty),
                          Field("Date", &HistoryEntry::Date), Field("FinalWord", &HistoryEntry::FinalWord));
    }
};

// Finished games of one language per difficulty.
struct LanguageEntry {
    std::optional<Platform::OrderedMap<Difficulties, int>> Games;

    static constexpr auto JsonMembers() { return std::tuple(Platform::Json::Field("Games", &LanguageEntry::Games)); }
};

// One library level's statistics at one difficulty.
struct LibraryDifficultyEntryData {
    int Games = 0;
    Platform::TimeSpan TotalTime;
    Platform::TimeSpan MinTime; // zero while no game was credited
    int Words = 0;

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        using R = LibraryDifficultyEntryData;
        return std::tuple(Field("Games", &R::Games), Field("TotalTime", &R::TotalTime), Field("MinTime", &R::MinTime),
                          Field("Words", &R::Words));
    }
};

using LibraryDifficultyMap = Platform::OrderedMap<Difficulties, LibraryDifficultyEntryData>;

// The history record, stored under "history".
struct PersistedHistory {
    int WordsCount = 0; // placements of every finished board
    Platform::OrderedMap<Difficulties, std::shared_ptr<HistoryEntry>> PersonalBests;
    std::vector<std::shared_ptr<HistoryEntry>> HistoryEntries; // newest first, at most 20
    std::optional<Platform::OrderedMap<Languages, LanguageEntry>> LanguageEntries;
    // Element i: the statistics of library level i. Shared so the library view changes the
    // record itself.
    std::optional<std::vector<std::shared_ptr<LibraryDifficultyMap>>> LibraryData;

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        using R = PersistedHistory;
        return std::tuple(Field("WordsCount", &R::WordsCount), Field("PersonalBests", &R::PersonalBests),
                          Field("HistoryEntries", &R::HistoryEntries), Field("LanguageEntries", &R::LanguageEntries),
                          Field("LibraryData", &R::LibraryData));
    }
};

} // namespace Tandorel
