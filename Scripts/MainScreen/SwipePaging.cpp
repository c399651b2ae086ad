/*
 * Turns the end of a drag into at most one page step: the sideways distance is tested first, then
 * the direction picks the Paging call.
 */
#include "Scripts/MainScreen/SwipePaging.h"

#include "Platform/Log/Log.h"
#include "Scripts/MainScreen/Paging.h"

namespace Tandorel {

using Platform::Input::PointerEventKind;

SwipePaging::DraggedDirection SwipePaging::GetDragDirection(Platform::Vec2 dragVector) const
{
    // The qualification is needed: the member hides the free function of the same name, and an
    // unqualified call would find the member instead.
    DraggedDirection direction = Tandorel::GetDragDirection(dragVector);
    Platform::Log::Info(DraggedDirectionName(direction));
    return direction;
}

bool SwipePaging::TakesPointerEvent(PointerEventKind kind) const
{
    return kind == PointerEventKind::BeginDrag || kind == PointerEventKind::Drag || kind == PointerEventKind::EndDrag;
}

bool SwipePaging::OnPointerEvent(PointerEventKind kind, Platform::Input::PointerEventData& data)
{
    if (kind != PointerEventKind::EndDrag) return true; // the drag is followed only to its end
    Platform::Vec2 delta = data.position - data.pressPosition;
    if (!IsSwipe(delta)) return true;
    // A delta of (-60, 80) passes the distance test but reads Up, so no page turns; (-80, 10)
    // reads Left and goes forward.
    DraggedDirection direction = GetDragDirection(delta);
    if (!paging) return true;
    if (direction == DraggedDirection::Left) paging->GoForward();
    else if (direction == DraggedDirection::Right) paging->GoBack();
    return true;
}

} // namespace Tandorel
