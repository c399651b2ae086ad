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

// A modal popup under `parent`: a dimmed backdrop over the whole canvas that traps the pointer,
// and a centred card of `cardSize` whose object is returned. The popup itself (the backdrop's
// object) is `*popupOut` and starts hidden.
Platform::SceneObject& AddModalPopup(Platform::SceneObject& parent, const std::string& name, Platform::Vec2 cardSize,
                                     Platform::SceneObject** popupOut);

} // namespace Tandorel::Widgets
