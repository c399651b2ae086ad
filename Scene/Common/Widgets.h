#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/UI/Label.h"

#include <string>

namespace Platform {
class SceneObject;
}
namespace Platform::UI {
class Button;
class Image;
class RectTransform;
} // namespace Platform::UI

namespace Tandorel::Widgets {

// The small pieces every screen is made of, in the game's look.
Platform::UI::RectTransform& AddRect(Platform::SceneObject& object);
Platform::UI::Label& AddLabel(Platform::SceneObject& object, const std::string& text, float size, Platform::Color color,
                              Platform::UI::FontStyles style = Platform::UI::FontStyles::Normal);
// A white rounded card with a soft shadow.
Platform::UI::Image& AddCard(Platform::SceneObject& object, float radius = 28);
// A rounded pill button with a centred caption, placed by the caller's rectangle.
Platform::UI::Button& AddPillButton(Platform::SceneObject& object, const std::string& caption, Platform::Color fill,
                                    Platform::Color ink, float fontSize = 40);

// A round button with a cross, "CloseButton", `size` across, in the upper-right corner of
// `parent` at `offset` from it.
Platform::UI::Button& AddCloseButton(Platform::SceneObject& parent, float size, Platform::Vec2 offset, Platform::Color fill,
                                     Platform::Color ink);

// A modal popup: hidden at first, it traps the pointer while shown.
struct Modal {
    Platform::SceneObject* popup = nullptr;     // the whole popup, shown and hidden
    Platform::SceneObject* card = nullptr;      // the centred card the content goes on
    Platform::UI::Button* backdrop = nullptr;   // the dimmed backdrop over the canvas
    Platform::UI::Button* close = nullptr;      // the round close button, when asked for
};

// A modal popup under `parent`: a dimmed backdrop over the whole canvas (a button with no
// listener: the caller decides whether a tap on it closes) below a centred card of `cardSize`,
// with a round close button in the card's upper-right corner when `withCloseButton` (the back
// key presses it too). Taps on the card reach only the card.
Modal AddModal(Platform::SceneObject& parent, const std::string& name, Platform::Vec2 cardSize, bool withCloseButton);

} // namespace Tandorel::Widgets
