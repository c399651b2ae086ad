#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"

#include <functional>

namespace Platform::UI {
class Button;
class Image;
class Label;
} // namespace Platform::UI

namespace Tandorel {

// One tab button of the statistics screen: its background fades in and its label takes the
// highlight colour while it is selected.
class TabController : public Platform::ComponentOf<TabController> {
public:
    // Set in the scene.
    Platform::Color defaultFontColor;
    Platform::Color highlitedFontColor;
    Platform::UI::Button* button = nullptr;
    Platform::UI::Label* buttonLabel = nullptr;
    Platform::UI::Image* buttonBackground = nullptr;

    // Removes every click handler added to the button by code (the scene's stay), then adds
    // `action`.
    void RegisterCall(std::function<void()> action);
    // Selected: the background fades to opaque and the label's colour moves from where it is
    // to the highlight colour over `duration` seconds, fully opaque. Not selected: the
    // background fades out and the label takes the default colour at once. A new call stops
    // the change of the one before, so a quick second click is never undone by the first.
    void AnimateSelection(bool selected, float duration);

private:
    Platform::TweenHandle backgroundTween;
    Platform::TweenHandle labelTween;
};

} // namespace Tandorel
