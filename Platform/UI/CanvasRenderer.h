#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/UI/CanvasScaler.h"

namespace Platform {
class SceneObject;
}

namespace Platform::UI {

class Painter;

// Draws every graphic under `root` that is active in the hierarchy, in hierarchy order (a
// parent before its children, siblings in order), with the opacity of CanvasGroups and the
// clipping of RectMasks; the margins of a letterboxed canvas get `margin`.
void DrawCanvas(const SceneObject& root, Painter& painter, const CanvasViewport& viewport, Color background, Color margin);

} // namespace Platform::UI
