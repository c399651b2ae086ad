#pragma once

#include "Platform/Input/Raycaster.h"

namespace Platform::UI {

// Hit-tests the graphics of a canvas: an object is hit where its rectangle, clipped by the
// RectMasks above it, holds the point and one of its graphics is a raycast target
// (Graphic::RaycastTarget); a CanvasGroup that blocks no raycasts hides its subtree; the last
// hit in drawing order is on top.
class GraphicRaycaster final : public Input::Raycaster {
public:
    Vec2 CanvasToWorld(Vec2 canvas) const override;
    SceneObject* Raycast(SceneObject& scope, Vec2 world) const override;
};

} // namespace Platform::UI
