/*
 * Moves a content rectangle in answer to drags and the wheel, and brings it back within its view
 * over the following frames. Pointer events move the content at once; OnFrame notes the frame's
 * length, and OnLateUpdate uses it up for spring-back, inertia and measuring the speed of a drag.
 * Both rely on Offset, which compares world rectangles and answers in units of the content's
 * parent. They move the content through SetContentPosition, which holds a locked axis still and
 * reports changes, while the normalized setters write the position directly.
 */
#include "Platform/UI/ScrollRect.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

using Input::PointerEventKind;

namespace {

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float& Ref(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far a drag past the end shows: less and less the further it pulls.
float RubberDelta(float overStretching, float viewSize)
{
    // Without a view size there is nothing to divide by, and no overshoot is shown.
    if (viewSize <= 0) return 0;
    float sign = overStretching < 0 ? -1.0f : 1.0f;
    // The result grows towards viewSize without reaching it. With a view of 1000, a pull of 100
    // shows as about 52 and a pull of 1000 as about 355.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// A critically damped spring towards `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt)
{
    // The lower limit keeps omega finite when the caller passes a time of zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    // A cheap approximation of e^-x that stays between 0 and 1 for every positive step, so a long
    // frame cannot make the spring blow up.
    float exp = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step has reached or passed the target from the side it started on. It then
    // rests there, so the content does not swing past the bound.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

} // namespace

RectTransform* ScrollRect::View() const { return Viewport ? Viewport : Object().GetComponent<RectTransform>(); }

Vec2 ScrollRect::ParentScale() const
{
    RectTransform* parent = Content ? Content->ParentRect() : nullptr;
    if (!parent) return {1, 1};
    Vec3 s = parent->WorldScale();
    // Callers divide by this scale, so a zero is replaced by 1.
    return {s.x != 0 ? s.x : 1, s.y != 0 ? s.y : 1};
}

// `delta` is a move not yet made, in parent units, so a caller can test a position before storing
// it. The result is the correction to add to that position; it stays zero on a locked axis and for
// Unrestricted movement.
Vec2 ScrollRect::Offset(Vec2 delta) const
{
    Vec2 offset;
    RectTransform* view = View();
    if (!Content || !view || Movement == MovementType::Unrestricted) return offset;
    Rect content = Content->WorldRect();
    Rect viewport = view->WorldRect();
    Vec2 scale = ParentScale();
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !Horizontal : !Vertical) continue;
        float min = Get(content.Min(), axis) + Get(delta, axis) * Get(scale, axis);
        float max = Get(content.Max(), axis) + Get(delta, axis) * Get(scale, axis);
        float viewMin = Get(viewport.Min(), axis), viewMax = Get(viewport.Max(), axis);
        // Content smaller than the view keeps to the side of its pivot.
        float excess = (viewMax - viewMin) - (max - min);
        // Small content is widened to the view's size around its pivot. In a view from 0 to 100,
        // content from 50 to 90 with its pivot at the top counts as -10 to 90, and the gap of 10
        // at the top is what gets corrected.
        if (excess > 0) {
            float pivot = Get(Content->Pivot, axis);
            min -= excess * pivot;
            max += excess * (1 - pivot);
        }
        // After the widening the content is at least as long as the view, so, rounding aside, only
        // one of its edges can lie inside the view.
        float world = 0;
        if (axis == 0) {
            if (min > viewMin)
                world = viewMin - min;
            else if (max < viewMax)
                world = viewMax - max;
        } else {
            if (max < viewMax)
                world = viewMax - max;
            else if (min > viewMin)
                world = viewMin - min;
        }
        Ref(offset, axis) = world / Get(scale, axis);
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position)
{
    if (!Content) return;
    if (!Horizontal) position.x = Content->AnchoredPosition.x;
    if (!Vertical) position.y = Content->AnchoredPosition.y;
    // Listeners run only on a real change, and after the new position is stored.
    if (position != Content->AnchoredPosition) {
        Content->AnchoredPosition = position;
        OnValueChanged.Invoke(position);
    }
}

bool ScrollRect::TakesPointerEvent(PointerEventKind kind) const
{
    if (!Enabled) return false;
    switch (kind) {
    case PointerEventKind::BeginDrag:
    case PointerEventKind::Drag:
    case PointerEventKind::EndDrag:
    case PointerEventKind::Scroll:
        return true;
    default:
        return false;
    }
}

bool ScrollRect::OnPointerEvent(PointerEventKind kind, Input::PointerEventData& data)
{
    if (!Enabled || !Content) return false;
    switch (kind) {
    // The drag is measured from these two starting points, not from event to event, so the damping
    // past an end is applied once to the whole pull and does not add up.
    case PointerEventKind::BeginDrag:
        dragging = true;
        Velocity = {};
        pointerStart = data.position;
        contentStart = Content->AnchoredPosition;
        return true;
    case PointerEventKind::Drag: {
        // OnHidden may have ended the drag; later moves are then refused until a new BeginDrag.
        if (!dragging) return false;
        Vec2 scale = ParentScale();
        Vec2 moved = data.position - pointerStart;
        // Pointer positions are in world units: under a parent scale of 2, a move of 100 shifts
        // the content by 50.
        Vec2 position = contentStart + Vec2{moved.x / scale.x, moved.y / scale.y};
        // Past an end the content follows less and less (Elastic) or not at all (Clamped).
        Vec2 offset = Offset(position - Content->AnchoredPosition);
        // This puts the content exactly on the bound. Elastic then gives part of the overshoot
        // back: 100 units too far in a view of 1000 ends up about 52 past the bound.
        position += offset;
        if (Movement == MovementType::Elastic && View()) {
            Vec2 size = View()->Size();
            if (offset.x != 0) position.x -= RubberDelta(offset.x, size.x);
            if (offset.y != 0) position.y -= RubberDelta(offset.y, size.y);
        } else if (Movement == MovementType::Unrestricted) {
            position -= offset;
        }
        SetContentPosition(position);
        return true;
    }
    case PointerEventKind::EndDrag:
        dragging = false;
        return true;
    case PointerEventKind::Scroll: {
        Vec2 delta = data.scrollDelta;
        // A vertical-only view also scrolls with a sideways wheel, and the other way round.
        if (Vertical && !Horizontal && std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
        if (Horizontal && !Vertical && std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
        // The wheel turned away from the player shows what is above: the content goes down.
        Vec2 position = Content->AnchoredPosition + Vec2{delta.x * ScrollSensitivity, -delta.y * ScrollSensitivity};
        // Only Clamped is corrected here. Elastic content may go past the end and is pulled back
        // by OnLateUpdate.
        if (Movement == MovementType::Clamped) position += Offset(position - Content->AnchoredPosition);
        SetContentPosition(position);
        return true;
    }
    default:
        return false;
    }
}

void ScrollRect::OnLateUpdate()
{
    if (!Enabled || !Content) return;
    float dt = lastFrameSeconds;
    // The time is used once, so a late update without a new frame advances neither spring nor
    // inertia.
    lastFrameSeconds = 0;
    Vec2 offset = Offset({});
    Vec2 position = Content->AnchoredPosition;
    if (!dragging && (offset != Vec2{} || Velocity != Vec2{}) && dt > 0) {
        for (int axis = 0; axis < 2; ++axis) {
            if (axis == 0 ? !Horizontal : !Vertical) continue;
            // The spring comes before inertia: on an axis that is out of bounds the leftover speed
            // is dropped, so the two do not work against each other.
            if (Movement == MovementType::Elastic && Get(offset, axis) != 0) {
                float& speed = Ref(springVelocity, axis);
                Ref(position, axis) = SmoothDamp(Get(position, axis), Get(position, axis) + Get(offset, axis), speed, Elasticity, dt);
                Ref(Velocity, axis) = 0;
            } else if (Inertia) {
                float& v = Ref(Velocity, axis);
                // The power makes the decay independent of the frame rate: at 0.135, two
                // half-second steps keep about 0.367 each, the same 0.135 as one full second.
                v *= std::pow(DecelerationRate, dt);
                // The decay alone would take very long to reach zero, so anything slower than one
                // unit per second stops.
                if (std::fabs(v) < 1) v = 0;
                Ref(position, axis) += v * dt;
            } else {
                Ref(Velocity, axis) = 0;
            }
        }
        if (Movement == MovementType::Clamped) {
            Vec2 clamp = Offset(position - Content->AnchoredPosition);
            position += clamp;
            if (clamp.x != 0) Velocity.x = 0;
            if (clamp.y != 0) Velocity.y = 0;
        }
        SetContentPosition(position);
    } else if (!dragging && Movement == MovementType::Clamped && offset != Vec2{}) {
        // Reached when no frame time has passed: Clamped content is still put back within bounds
        // at once.
        SetContentPosition(position + offset);
    }
    if (dragging && Inertia && dt > 0) {
        Vec2 speed = (Content->AnchoredPosition - previousPosition) * (1 / dt);
        // Blends in the newest speed by ten times the frame time, a sixth at 60 frames per second,
        // so one uneven frame hardly changes the speed kept at release.
        Velocity = Vec2::Lerp(Velocity, speed, std::min(1.0f, dt * 10));
    }
    // Stored outside drags too, so the first frame of a drag measures from the latest position.
    previousPosition = Content->AnchoredPosition;
}

void ScrollRect::OnHidden()
{
    dragging = false;
    Velocity = {};
}

float ScrollRect::NormalizedPosition(int axis) const
{
    RectTransform* view = View();
    if (!Content || !view) return 0;
    Rect content = Content->WorldRect();
    Rect viewport = view->WorldRect();
    float room = Get(content.Size(), axis) - Get(viewport.Size(), axis);
    if (room <= 0) return 0;
    // Measured between the lower (or left) edges: content of 1500 in a view of 500 leaves 1000 of
    // room, and an edge 250 below the view's gives 0.25.
    return std::clamp((Get(viewport.Min(), axis) - Get(content.Min(), axis)) / room, 0.0f, 1.0f);
}

// The inverse of NormalizedPosition. It ignores the Horizontal and Vertical switches, leaves
// Velocity as it is, and runs OnValueChanged even when the position stays the same; content that
// fits is left alone without an event.
void ScrollRect::SetNormalizedPosition(int axis, float value)
{
    RectTransform* view = View();
    if (!Content || !view) return;
    Rect content = Content->WorldRect();
    Rect viewport = view->WorldRect();
    float room = Get(content.Size(), axis) - Get(viewport.Size(), axis);
    if (room <= 0) return;
    float wantedMin = Get(viewport.Min(), axis) - std::clamp(value, 0.0f, 1.0f) * room;
    float move = (wantedMin - Get(content.Min(), axis)) / Get(ParentScale(), axis);
    Vec2 position = Content->AnchoredPosition;
    Ref(position, axis) += move;
    Content->AnchoredPosition = position;
    OnValueChanged.Invoke(position);
}

float ScrollRect::VerticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
float ScrollRect::HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }

} // namespace Platform::UI
