#pragma once

#include "Platform/UI/LayoutGroup.h"

namespace Platform {
class SceneObject;
}

namespace Platform::UI {

class RectTransform;

// Layout on demand; the late stage of every frame runs UpdateAll on the whole scene anyway.
namespace LayoutRebuilder {

// Lays out one container and everything below it at once (its own size included when it has a
// ContentSizeFitter), so code can read the result in the same step.
void RebuildNow(RectTransform& container);
// Brings the whole layout under `root` up to date at once.
void UpdateAll(SceneObject& root);

// The sizes an element offers along an axis (0 x, 1 y), as its parent's group would read them.
LayoutSizes Sizes(RectTransform& element, int axis);

} // namespace LayoutRebuilder

} // namespace Platform::UI
