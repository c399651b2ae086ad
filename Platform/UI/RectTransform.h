#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector.h"
#include "Platform/UI/Rect.h"

namespace Platform::UI {

// Where an object is on the canvas and how big it is. Every object that is laid out, drawn or
// hit by the pointer has one; objects without one are neither drawn nor hit, and their
// children are placed as if directly on the canvas.
//
// The rules are the usual anchored-rectangle ones, y upwards:
//  - the anchors are fractions of the parent's rectangle (0,0 its lower-left corner, 1,1 its
//    upper-right); AnchorMin == AnchorMax pins a point, different anchors stretch;
//  - the size is the distance between the anchors plus SizeDelta;
//  - the pivot (fractions of the own rectangle) sits at AnchoredPosition from the anchors'
//    reference point (the point between the anchors at the pivot's fractions);
//  - LocalScale scales the object and its children around the pivot.
// A parent without a RectTransform counts as the canvas: 1080 x 1920 units, origin at its
// lower-left corner. Everything is computed from the fields when asked, so a change shows at
// once everywhere (drawing, hit testing, layout).
class RectTransform final : public ComponentOf<RectTransform> {
public:
    // Takes part in cloned templates (the rows of the word list).
    std::unique_ptr<Component> Clone() const override { return CopyOf(*this); }

    Vec2 AnchorMin{0.5f, 0.5f};
    Vec2 AnchorMax{0.5f, 0.5f};
    Vec2 Pivot{0.5f, 0.5f};
    Vec2 AnchoredPosition;
    Vec2 SizeDelta{100, 100};
    Vec3 LocalScale{1, 1, 1};
    // Depth of the local position; carried along, never used for layout or drawing order.
    float LocalZ = 0;

    // The world frame of a rectangle: world = Origin + Scale * local, local measured from
    // the pivot.
    struct Frame {
        Vec2 origin;
        Vec2 scale{1, 1};
        float z = 0;
        float scaleZ = 1;
        Rect local; // the own rectangle around the pivot, unscaled

        Vec2 ToWorld(Vec2 local) const { return {origin.x + scale.x * local.x, origin.y + scale.y * local.y}; }
        Vec2 ToLocal(Vec2 world) const;
        Rect WorldRect() const;
    };
    // The frame of the canvas itself, for objects whose parent has no RectTransform.
    static Frame CanvasFrame();
    // The frame from the parent's frame; Canvas renderer and router walk the tree with it.
    Frame ComputeFrame(const Frame& parent) const;
    Frame WorldFrame() const;

    // The RectTransform of the parent object, or nullptr (the canvas).
    RectTransform* ParentRect() const;

    // The own rectangle around the pivot, unscaled (x, y negative for a centred pivot).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    // Sets SizeDelta so that the size is `size` with the current anchors.
    void SetSize(Vec2 size);
    // The rectangle in world units, scales included.
    Rect WorldRect() const { return WorldFrame().WorldRect(); }
    // World scale: the product of the local scales up the chain.
    Vec3 WorldScale() const;

    // The lower-left corner relative to the lower-left anchor, and the upper-right corner
    // relative to the upper-right anchor. Setting one keeps the other corner where it is.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // The pivot's position relative to the parent's pivot, in the parent's units.
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    // The pivot's position in world units.
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 position);

    // Convenience set-ups for builders.
    // Fills the parent, inset by `insets` on each side.
    RectTransform& Stretch(Edges insets = {});
    // A fixed-size rectangle pinned at `anchor` of the parent, its pivot at `pivot`.
    RectTransform& Place(Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size);
    // A band across the parent's width, `height` tall, pinned to the top (or the bottom when
    // `top` is false) at `offset` from that edge.
    RectTransform& Band(bool top, float offset, float height, float sideInset = 0);

private:
    Vec2 ParentSize() const;
};

} // namespace Platform::UI
