#pragma once

#include "Platform/Scene/Vector.h"

namespace Tandorel {

// Which way a finished drag went.
enum class DraggedDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

// A drag pages the carousel only when it moved at least this far sideways (in canvas units).
inline constexpr float MinimumSwipeDistance = 50;

// Whether a drag of `delta` (release minus press, y upwards) is long enough sideways to page.
// The test is on the horizontal distance alone: a long vertical drag is no swipe.
constexpr bool IsSwipe(Platform::Vec2 delta) { return (delta.x < 0 ? -delta.x : delta.x) >= MinimumSwipeDistance; }

// The direction of a drag: sideways when it moved more sideways than up or down, otherwise
// (a tie included) up or down. A drag shorter than 0.00001 counts as none and reads Down.
DraggedDirection GetDragDirection(Platform::Vec2 delta);

const char* DraggedDirectionName(DraggedDirection direction);

} // namespace Tandorel
