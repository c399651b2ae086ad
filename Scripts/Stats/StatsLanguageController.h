#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Languages.h"

namespace Tandorel {

struct PersistedHistory;
class StatsDifficultyController;

// One row of the statistics' games tab: the finished games of one language at Hard, Medium
// and Easy.
class StatsLanguageController : public Platform::ComponentOf<StatsLanguageController> {
public:
    // Set in the scene.
    Languages language = Languages::English;
    StatsDifficultyController* hardDificulty = nullptr;
    StatsDifficultyController* mediumDificulty = nullptr;
    StatsDifficultyController* easyDificulty = nullptr;

    void UpdateData(const PersistedHistory* persistedHistory);
    // Grows the three bars on the scale of `maximalValue` games.
    void AdjustSize(int maximalValue);

    // The largest of the row's three counts.
    int MaximalValue() const { return maximalValue; }

private:
    int maximalValue = 0;
};

} // namespace Tandorel
