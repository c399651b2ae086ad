/*
 * Turns anchors, pivot, size delta and scale into rectangles and positions, and back. ComputeFrame
 * derives an object's frame from its parent's, and WorldFrame applies it along the chain of
 * parents, starting from the canvas. Results are computed anew on each call. The size and position
 * setters solve for SizeDelta, AnchoredPosition and LocalZ against the parent as it is now, so a
 * later change of parent size or anchors can move the result.
 */
#include "Platform/UI/RectTransform.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

// A zero scale yields 0 instead of infinity or NaN, so positions under a collapsed parent stay
// finite.
float Divide(float value, float by) { return by != 0 ? value / by : 0; }

} // namespace

Vec2 RectTransform::Frame::ToLocal(Vec2 world) const
{
    return {Divide(world.x - origin.x, scale.x), Divide(world.y - origin.y, scale.y)};
}

Rect RectTransform::Frame::WorldRect() const
{
    // A negative scale swaps the corners, so they are sorted again to keep width and height from
    // going negative.
    Vec2 a = ToWorld(local.Min());
    Vec2 b = ToWorld(local.Max());
    return Rect::FromMinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

RectTransform::Frame RectTransform::CanvasFrame()
{
    Frame frame;
    frame.local = {0, 0, ReferenceResolution.x, ReferenceResolution.y};
    return frame;
}

RectTransform* RectTransform::ParentRect() const
{
    SceneObject* parent = Object().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

// Works in the parent's units until ToWorld. For a parent spanning -500 to 500 in x, anchors 0 and
// 1, pivot 0.5 and a SizeDelta of -40, the width is 960, the reference point 0 and the local
// rectangle starts at -480.
RectTransform::Frame RectTransform::ComputeFrame(const Frame& parent) const
{
    const Rect& p = parent.local;
    Vec2 anchorMin{p.x + AnchorMin.x * p.width, p.y + AnchorMin.y * p.height};
    Vec2 anchorMax{p.x + AnchorMax.x * p.width, p.y + AnchorMax.y * p.height};
    Vec2 size = anchorMax - anchorMin + SizeDelta;
    Vec2 reference{anchorMin.x + (anchorMax.x - anchorMin.x) * Pivot.x, anchorMin.y + (anchorMax.y - anchorMin.y) * Pivot.y};
    Vec2 position = reference + AnchoredPosition;
    Frame frame;
    frame.origin = parent.ToWorld(position);
    frame.scale = {parent.scale.x * LocalScale.x, parent.scale.y * LocalScale.y};
    frame.z = parent.z + parent.scaleZ * LocalZ;
    frame.scaleZ = parent.scaleZ * LocalScale.z;
    // Measured from the pivot and left unscaled; the scale is carried separately in the frame.
    frame.local = {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
    return frame;
}

RectTransform::Frame RectTransform::WorldFrame() const
{
    RectTransform* parent = ParentRect();
    // A parent without a RectTransform counts as the canvas, whatever lies above it.
    return ComputeFrame(parent ? parent->WorldFrame() : CanvasFrame());
}

Vec2 RectTransform::ParentSize() const
{
    RectTransform* parent = ParentRect();
    return parent ? parent->Size() : ReferenceResolution;
}

// Gives the same rectangle as ComputeFrame without needing positions, so the two size formulas
// must change together.
Rect RectTransform::LocalRect() const
{
    Vec2 parent = ParentSize();
    Vec2 size{(AnchorMax.x - AnchorMin.x) * parent.x + SizeDelta.x, (AnchorMax.y - AnchorMin.y) * parent.y + SizeDelta.y};
    return {-Pivot.x * size.x, -Pivot.y * size.y, size.x, size.y};
}

void RectTransform::SetSize(Vec2 size)
{
    Vec2 parent = ParentSize();
    // The inverse of LocalRect: a width of 300 under a 1000 wide parent with anchors 0 and 1
    // stores -700. The pivot point stays where it is.
    SizeDelta = {size.x - (AnchorMax.x - AnchorMin.x) * parent.x, size.y - (AnchorMax.y - AnchorMin.y) * parent.y};
}

Vec3 RectTransform::WorldScale() const
{
    Frame frame = WorldFrame();
    return {frame.scale.x, frame.scale.y, frame.scaleZ};
}

// The distance from the lower-left anchor point to the rectangle's lower-left corner; the parent's
// size cancels out.
Vec2 RectTransform::OffsetMin() const
{
    return {AnchoredPosition.x - SizeDelta.x * Pivot.x, AnchoredPosition.y - SizeDelta.y * Pivot.y};
}

Vec2 RectTransform::OffsetMax() const
{
    return {AnchoredPosition.x + SizeDelta.x * (1 - Pivot.x), AnchoredPosition.y + SizeDelta.y * (1 - Pivot.y)};
}

// Moves the lower-left corner and keeps the opposite one. With SizeDelta 100, pivot 0.5 and
// position 0, changing -50 to -30 gives SizeDelta 80 and position 10, so OffsetMax remains 50.
void RectTransform::SetOffsetMin(Vec2 value)
{
    Vec2 offset = value - OffsetMin();
    SizeDelta -= offset;
    AnchoredPosition += Vec2{offset.x * (1 - Pivot.x), offset.y * (1 - Pivot.y)};
}

void RectTransform::SetOffsetMax(Vec2 value)
{
    Vec2 offset = value - OffsetMax();
    SizeDelta += offset;
    AnchoredPosition += Vec2{offset.x * Pivot.x, offset.y * Pivot.y};
}

Vec3 RectTransform::LocalPosition() const
{
    RectTransform* parent = ParentRect();
    Frame parentFrame;
    parentFrame.local = parent ? parent->LocalRect() : CanvasFrame().local;
    // In the parent's own units, from its pivot: the frame of this object against a parent
    // frame placed at the origin with no scale.
    Frame frame = ComputeFrame(parentFrame);
    return {frame.origin.x, frame.origin.y, LocalZ};
}

void RectTransform::SetLocalPosition(Vec3 position)
{
    Vec3 current = LocalPosition();
    // Adding the difference is enough, because LocalPosition uses an unscaled parent frame, where
    // AnchoredPosition shifts the result one to one.
    AnchoredPosition += Vec2{position.x - current.x, position.y - current.y};
    LocalZ = position.z;
}

Vec3 RectTransform::WorldPosition() const
{
    Frame frame = WorldFrame();
    return {frame.origin.x, frame.origin.y, frame.z};
}

void RectTransform::SetWorldPosition(Vec3 position)
{
    RectTransform* parent = ParentRect();
    Frame parentFrame = parent ? parent->WorldFrame() : CanvasFrame();
    Vec2 local = parentFrame.ToLocal({position.x, position.y});
    // With no depth scale any z would map to the same place, so 0 is taken.
    float z = parentFrame.scaleZ != 0 ? (position.z - parentFrame.z) / parentFrame.scaleZ : 0;
    SetLocalPosition({local.x, local.y, z});
}

RectTransform& RectTransform::Stretch(Edges insets)
{
    AnchorMin = {0, 0};
    AnchorMax = {1, 1};
    Pivot = {0.5f, 0.5f};
    SizeDelta = {-(insets.left + insets.right), -(insets.top + insets.bottom)};
    // Unequal insets shift the centre: left 10 and right 30 make the width 40 less than the
    // parent's and move the middle by -10.
    AnchoredPosition = {(insets.left - insets.right) / 2, (insets.bottom - insets.top) / 2};
    return *this;
}

// Both anchors coincide, so SizeDelta is the actual size whatever the parent's size.
RectTransform& RectTransform::Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size)
{
    AnchorMin = anchor;
    AnchorMax = anchor;
    Pivot = pivot;
    AnchoredPosition = position;
    SizeDelta = size;
    return *this;
}

RectTransform& RectTransform::Band(bool top, float offset, float height, float sideInset)
{
    AnchorMin = {0, top ? 1.0f : 0.0f};
    AnchorMax = {1, top ? 1.0f : 0.0f};
    Pivot = {0.5f, top ? 1.0f : 0.0f};
    SizeDelta = {-2 * sideInset, height};
    // The pivot sits on the anchored edge and y grows upwards, so a positive offset moves the band
    // inwards from either edge.
    AnchoredPosition = {0, top ? -offset : offset};
    return *this;
}

} // namespace Platform::UI
