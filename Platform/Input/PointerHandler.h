#pragma once

#include "Platform/Input/PointerEventData.h"

namespace Platform::Input {

// Implemented by components that take pointer events (EventTrigger, Button, ScrollRect,
// TextInput). For each event the router looks from the object under the pointer up through
// its parents for the first object with a handler that takes that kind, and sends it there.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    // Whether this handler takes events of this kind now.
    virtual bool TakesPointerEvent(PointerEventKind kind) const = 0;
    // Handles the event; returns whether it did anything with it.
    virtual bool OnPointerEvent(PointerEventKind kind, PointerEventData& data) = 0;
};

} // namespace Platform::Input
