#pragma once

#include "Platform/Containers/OrderedMap.h"
#include "Platform/Containers/OrderedSet.h"
#include "Platform/Json/Record.h"
#include "Platform/Time/DateTime.h"
#include "Scripts/Game.h"

#include <memory>
#include <optional>
#include <string>

namespace Tandorel {

// One language's counters of newly found distinct words, per category key ("Mixed": all).
struct PersistedUniqueWordCounters {
    std::optional<Platform::OrderedMap<std::string, int>> CategoryCounters;

    static constexpr auto JsonMembers()
    {
        return std::tuple(Platform::Json::Field("CategoryCounters", &PersistedUniqueWordCounters::CategoryCounters));
    }
};

// The user record, stored under "userData".
struct PersistedUserData {
    Platform::OrderedSet<std::string> UsedBoards;  // boards dealt, of every list together
    std::shared_ptr<Game> LastGame;                // the game in progress or the last one played
    std::string NickName;
    std::optional<Platform::OrderedMap<Difficulties, int>> Score; // points per difficulty
    bool IsDirty = false;                          // save soon (the save loop writes twice)
    bool IsOnboardingFinished = false;
    bool IsNickChanged = false;
    bool IsRateMyAppDisplayed4 = false;
    bool IsNotificationPersissionRequested2 = false;
    Platform::DateTime LastPersisted;              // kept at its minimum by every flow
    int GamePlayed = 0;                            // games shown, new and resumed
    int AdsLimitCounter = 0;                       // interstitial pacing
    std::optional<Platform::OrderedMap<Languages, PersistedUniqueWordCounters>> UniqueWordsCounters;

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        using R = PersistedUserData;
        return std::tuple(Field("UsedBoards", &R::UsedBoards), Field("LastGame", &R::LastGame),
                          Field("NickName", &R::NickName), Field("Score", &R::Score), Field("IsDirty", &R::IsDirty),
                          Field("IsOnboardingFinished", &R::IsOnboardingFinished),
                          Field("IsNickChanged", &R::IsNickChanged),
                          Field("IsRateMyAppDisplayed4", &R::IsRateMyAppDisplayed4),
                          Field("IsNotificationPersissionRequested2", &R::IsNotificationPersissionRequested2),
                          Field("LastPersisted", &R::LastPersisted), Field("GamePlayed", &R::GamePlayed),
                          Field("AdsLimitCounter", &R::AdsLimitCounter),
                          Field("UniqueWordsCounters", &R::UniqueWordsCounters));
    }
};

} // namespace Tandorel
