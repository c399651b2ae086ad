#include "Platform/Input/EventTrigger.h"

namespace Platform::Input {

const char* PointerEventKindName(PointerEventKind kind)
{
    switch (kind) {
    case PointerEventKind::PointerEnter: return "PointerEnter";
    case PointerEventKind::PointerExit: return "PointerExit";
    case PointerEventKind::PointerDown: return "PointerDown";
    case PointerEventKind::PointerUp: return "PointerUp";
    case PointerEventKind::PointerClick: return "PointerClick";
    case PointerEventKind::BeginDrag: return "BeginDrag";
    case PointerEventKind::Drag: return "Drag";
    case PointerEventKind::EndDrag: return "EndDrag";
    case PointerEventKind::Scroll: return "Scroll";
    }
    return "?";
}

EventTrigger::Entry& EventTrigger::Add(PointerEventKind kind, std::function<void(PointerEventData&)> listener)
{
    Entry& entry = Triggers.emplace_back();
    entry.eventID = kind;
    if (listener) entry.callback.AddListener(std::move(listener));
    return entry;
}

bool EventTrigger::TakesPointerEvent(PointerEventKind kind) const
{
    for (const auto& entry : Triggers)
        if (entry.eventID == kind) return true;
    // An element that listens for pointer up or click is where a press begins, as a button is.
    if (kind == PointerEventKind::PointerDown)
        for (const auto& entry : Triggers)
            if (entry.eventID == PointerEventKind::PointerUp || entry.eventID == PointerEventKind::PointerClick) return true;
    // Likewise it takes the whole drag when it listens for any part of it.
    if (kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag)
        for (const auto& entry : Triggers)
            if (entry.eventID == PointerEventKind::BeginDrag || entry.eventID == PointerEventKind::Drag ||
                entry.eventID == PointerEventKind::EndDrag)
                return true;
    return false;
}

bool EventTrigger::OnPointerEvent(PointerEventKind kind, PointerEventData& data)
{
    // The list may be emptied and refilled by a listener: run a copy of the matching entries.
    std::vector<Event<PointerEventData&>> matching;
    for (const auto& entry : Triggers)
        if (entry.eventID == kind) matching.push_back(entry.callback);
    for (auto& callback : matching) callback.Invoke(data);
    return !matching.empty();
}

} // namespace Platform::Input
