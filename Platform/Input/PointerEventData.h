#pragma once

#include "Platform/Scene/Vector.h"
#include "Platform/Scene/WeakRef.h"

namespace Platform {
class SceneObject;
}

namespace Platform::Input {

enum class PointerEventKind : uint8_t {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    BeginDrag,
    Drag,
    EndDrag,
    Scroll,
};
inline constexpr int PointerEventKindCount = 9;

const char* PointerEventKindName(PointerEventKind kind);

// What a pointer event tells its handler. Positions are in world units (the canvas, origin at
// its lower-left corner, y upwards), so a drag's `Position - PressPosition` points the way the
// finger moved with y up.
struct PointerEventData {
    int pointerId = 0;
    Vec2 position;      // where the pointer is now
    Vec2 pressPosition; // where the press began
    Vec2 delta;         // movement since the previous event of this pointer
    Vec2 scrollDelta;   // wheel lines, y > 0 away from the player
    // The object hit under the pointer now (its topmost drawn target), and where the press began.
    WeakRef<SceneObject> hit;
    WeakRef<SceneObject> pressHit;
    bool dragging = false;
    // Set by a handler that used the event; nothing looks further for this event then.
    bool used = false;
};

} // namespace Platform::Input
