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

// A tab of a row of tabs (the leaderboard's difficulties, the statistics' pages): a button
// whose background fades in and whose label takes the highlight colour while it is selected.
class TabControllerBase : public Platform::Component {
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
    // Selected: the background fades to opaque and the label's colour moves to the highlight
    // colour, over `duration` seconds (at once for 0). Not selected: the background fades out
    // and the label takes the default colour at once. A new call replaces a running change.
    void AnimateSelection(bool selected, float duration);

protected:
    TabControllerBase() = default;

private:
    Platform::TweenHandle backgroundTween;
    Platform::TweenHandle labelTween;
};

} // namespace Tandorel
