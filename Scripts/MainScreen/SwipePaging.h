#pragma once

#include "Platform/Input/PointerHandler.h"
#include "Platform/Scene/Component.h"
#include "Scripts/MainScreen/SwipeDirection.h"

namespace Tandorel {

class Paging;

// The swipe area of the carousel: a drag that began on it pages the carousel when it ends,
// a finger moving left going forward and one moving right going back. Drags shorter than
// 50 units sideways, and drags mostly up or down, change nothing. The area takes the drag from
// the buttons on it, so a swipe that began on a flag does not also press the flag.
class SwipePaging : public Platform::ComponentOf<SwipePaging>, public Platform::Input::PointerHandler {
public:
    using DraggedDirection = Tandorel::DraggedDirection;

    Paging* paging = nullptr; // set in the scene

    // The direction of a drag, written to the information log.
    DraggedDirection GetDragDirection(Platform::Vec2 dragVector) const;

    bool TakesPointerEvent(Platform::Input::PointerEventKind kind) const override;
    bool OnPointerEvent(Platform::Input::PointerEventKind kind, Platform::Input::PointerEventData& data) override;
};

} // namespace Tandorel
