/*
 * Reduces a drag vector to one of four directions by its larger component, and names directions
 * for display.
 */
#include "Scripts/MainScreen/SwipeDirection.h"

#include <cmath>

namespace Tandorel {

DraggedDirection GetDragDirection(Platform::Vec2 delta)
{
    float length = std::hypot(delta.x, delta.y);
    float x = 0, y = 0;
    if (length >= 0.00001f) {
        x = delta.x / length;
        y = delta.y / length;
    }
    // A delta of (60, -20) normalizes to about (0.95, -0.32) and reads Right; the tie (50, 50)
    // falls through to Up.
    if (std::abs(x) > std::abs(y)) return x > 0 ? DraggedDirection::Right : DraggedDirection::Left;
    return y > 0 ? DraggedDirection::Up : DraggedDirection::Down;
}

const char* DraggedDirectionName(DraggedDirection direction)
{
    switch (direction) {
    case DraggedDirection::Up: return "Up";
    case DraggedDirection::Down: return "Down";
    case DraggedDirection::Right: return "Right";
    case DraggedDirection::Left: return "Left";
    }
    // Reached only by a value outside the enumeration.
    return "?";
}

} // namespace Tandorel
