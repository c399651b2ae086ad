#pragma once

#include "Platform/Scene/Vector.h"

namespace Platform {
class SceneObject;
} // namespace Platform

namespace Platform::Input {

// What lies under the pointer, as the widgets see it. The pointer router asks it and knows no
// widget: the UI gives the one that hit-tests its graphics (UI::GraphicRaycaster).
class Raycaster {
public:
    virtual ~Raycaster() = default;

    // A position in canvas units (from the top left, as input events carry them) in world units.
    virtual Vec2 CanvasToWorld(Vec2 canvas) const = 0;
    // The topmost object hit at a world point within `scope` (the scene's root, or the modal
    // popup that traps the pointer), or nullptr.
    virtual SceneObject* Raycast(SceneObject& scope, Vec2 world) const = 0;
};

} // namespace Platform::Input
