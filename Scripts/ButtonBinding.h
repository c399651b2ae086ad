#pragma once

#include <functional>

namespace Platform {
class SceneObject;
}
namespace Platform::UI {
class Button;
}

namespace Tandorel {

// Replaces the click handlers that code added to `button` with `handler`; the handlers set in
// the scene stay. Nothing happens without a button.
void Rebind(Platform::UI::Button* button, std::function<void()> handler);

// Shows or hides an object, when there is one.
void SetShown(Platform::SceneObject* object, bool shown);

} // namespace Tandorel
