#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {

// Opacity and interactivity of a whole subtree: Alpha multiplies into everything drawn below
// (nested groups multiply); with Interactable off the buttons and fields below ignore the
// pointer; with BlocksRaycasts off nothing below is hit at all.
class CanvasGroup final : public ComponentOf<CanvasGroup> {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;
};

// Clips what its object's children draw to its rectangle, and the pointer hits nothing of
// them outside it: the viewport of a scroll view.
class RectMask final : public ComponentOf<RectMask> {
};

// Whether every CanvasGroup from `object` up lets its subtree be interacted with.
bool GroupsAllowInteraction(const SceneObject& object);

} // namespace Platform::UI
