#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Label;
class RectTransform;
} // namespace Platform::UI

namespace Tandorel {

// One cell of the statistics' games tab: the finished games of one language at one
// difficulty, as a number and a bar on the scale all languages share.
class StatsDifficultyController : public Platform::ComponentOf<StatsDifficultyController> {
public:
    static constexpr float GrowSeconds = 0.5f;
    // Where every bar starts growing from, as a fraction of its full width.
    static constexpr float StartScale = 0.01f;

    // Set in the scene.
    Platform::UI::RectTransform* container = nullptr; // laid out anew while the bar grows
    Platform::SceneObject* figure = nullptr;          // the bar, scaled sideways
    Platform::UI::Label* label = nullptr;

    void UpdateValue(int newValue);
    // Grows the bar from almost nothing to `value` over `maximalValue` (a stub for no games).
    void AdjustSize(int maximalValue);

    int Value() const { return value; }

private:
    int value = 0;
};

} // namespace Tandorel
