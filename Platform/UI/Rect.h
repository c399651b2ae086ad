#pragma once

#include "Platform/Scene/Vector.h"

#include <algorithm>

namespace Platform::UI {

// An axis-aligned rectangle: (x, y) is its minimum corner. In world space that is the
// lower-left corner (y grows upwards); in screen space the upper-left (y grows downwards).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges included: a point on the border is inside.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    // The overlap; empty (zero size) when there is none.
    constexpr Rect Intersect(const Rect& o) const
    {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The bounds of both; an empty one adds nothing.
    constexpr Rect Union(const Rect& o) const
    {
        if (IsEmpty()) return o;
        if (o.IsEmpty()) return *this;
        return FromMinMax({std::min(x, o.x), std::min(y, o.y)}, {std::max(XMax(), o.XMax()), std::max(YMax(), o.YMax())});
    }
    // Whether `inner` lies wholly inside, edges included; an empty one lies inside any.
    constexpr bool Covers(const Rect& inner) const
    {
        return inner.IsEmpty() || (x <= inner.x && y <= inner.y && XMax() >= inner.XMax() && YMax() >= inner.YMax());
    }

    constexpr bool operator==(const Rect&) const = default;
};

// The four edges of a sliced picture or a padding: left, bottom, right, top.
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const Edges&) const = default;
};

} // namespace Platform::UI
