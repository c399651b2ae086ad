#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Input/PointerHandler.h"
#include "Platform/Scene/Component.h"

#include <functional>
#include <vector>

namespace Platform::Input {

// The pointer-event hub of an element: a list of entries, each a kind of pointer event with
// its listeners. Code may empty the list and fill it again at any time, also from inside one
// of its listeners (the change applies from the next event on).
//
// Routing (see PointerRouter): pointer up goes to the element where the press began, wherever
// the pointer is released; drag begun comes once the pointer has moved past the drag
// threshold; pointer entered comes as the pointer moves onto the element (with a mouse also
// when no button is held); drag ended carries the press and release positions.
class EventTrigger final : public ComponentOf<EventTrigger>, public PointerHandler {
public:
    struct Entry {
        PointerEventKind eventID = PointerEventKind::PointerUp;
        Event<PointerEventData&> callback;
    };

    std::vector<Entry> Triggers;

    // Adds an entry with one code listener; returns it for more.
    Entry& Add(PointerEventKind kind, std::function<void(PointerEventData&)> listener);

    bool TakesPointerEvent(PointerEventKind kind) const override;
    bool OnPointerEvent(PointerEventKind kind, PointerEventData& data) override;
};

} // namespace Platform::Input
