#pragma once

#include "Platform/Scene/Vector.h"
#include "Platform/UI/Rect.h"

namespace Platform::UI {

// The game is laid out on a portrait canvas of 1080 x 1920 units whatever the window.
inline constexpr Vec2 ReferenceResolution{1080, 1920};

// Three spaces meet here:
//   world  - units of the canvas, origin at its lower-left corner, y upwards: rectangles,
//            positions and pointer events of the widgets;
//   canvas - units of the canvas, origin at its upper-left corner, y downwards: --input
//            events and --dump-scene rectangles;
//   pixels - the window's drawable area, origin upper-left, y downwards.
// The canvas is scaled to fit the window whole and centred (letterboxed); drawing and hit
// testing both go through this one mapping.
struct CanvasViewport {
    Vec2 pixelSize = ReferenceResolution;
    float scale = 1;  // pixels per unit
    Vec2 offset;      // pixels from the window's corner to the canvas's upper-left corner

    static constexpr CanvasViewport Fit(Vec2 pixelSize, Vec2 reference = ReferenceResolution)
    {
        CanvasViewport v;
        v.pixelSize = pixelSize;
        float sx = reference.x > 0 ? pixelSize.x / reference.x : 1;
        float sy = reference.y > 0 ? pixelSize.y / reference.y : 1;
        v.scale = sx < sy ? sx : sy;
        if (v.scale <= 0) v.scale = 1;
        v.offset = {(pixelSize.x - reference.x * v.scale) / 2, (pixelSize.y - reference.y * v.scale) / 2};
        return v;
    }

    constexpr Vec2 PixelsToCanvas(Vec2 p) const { return {(p.x - offset.x) / scale, (p.y - offset.y) / scale}; }
    constexpr Vec2 CanvasToPixels(Vec2 c) const { return {offset.x + c.x * scale, offset.y + c.y * scale}; }
    constexpr Vec2 WorldToPixels(Vec2 w) const { return CanvasToPixels(WorldToCanvas(w)); }
    constexpr Vec2 PixelsToWorld(Vec2 p) const { return CanvasToWorld(PixelsToCanvas(p)); }
    // The canvas's own rectangle in pixels.
    constexpr Rect CanvasRect() const { return {offset.x, offset.y, ReferenceResolution.x * scale, ReferenceResolution.y * scale}; }

    // A world rectangle in pixels (the y axis flips, so the world's top edge becomes `y`).
    constexpr Rect WorldToPixels(const Rect& w) const
    {
        Vec2 topLeft = WorldToPixels(Vec2{w.x, w.YMax()});
        return {topLeft.x, topLeft.y, w.width * scale, w.height * scale};
    }

    static constexpr Vec2 CanvasToWorld(Vec2 c) { return {c.x, ReferenceResolution.y - c.y}; }
    static constexpr Vec2 WorldToCanvas(Vec2 w) { return {w.x, ReferenceResolution.y - w.y}; }
    // A world rectangle as [x, y, w, h] with (x, y) its upper-left corner in canvas units.
    static constexpr Rect WorldToCanvas(const Rect& w) { return {w.x, ReferenceResolution.y - w.YMax(), w.width, w.height}; }
};

} // namespace Platform::UI
