#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Vector.h"
#include "Platform/Text/FontScript.h"
#include "Platform/UI/Rect.h"
#include "Platform/UI/Sprite.h"

#include <span>
#include <string_view>

namespace Platform::UI {

struct DrawCommand;

// What the widgets draw with. Every position and size is in pixels of the window's drawable
// area, origin at the upper-left corner, y downwards; the canvas renderer converts from world
// units. Colours are straight alpha. Implemented by the SDL backend; a headless run has none.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void Clear(Color color) = 0;
    virtual void FillRect(const Rect& rect, Color color) = 0;
    // A rectangle with round corners; the radius is clamped to half the shorter side.
    virtual void FillRoundedRect(const Rect& rect, float radius, Color color) = 0;
    // A soft shadow around a rounded rectangle, fading out over `blur` pixels. With a
    // `hiddenInset` of 0 or more, an opaque shape drawn over it hides everything deeper than
    // that inside the rectangle's straight edges, and that part is not drawn (it must not be
    // more than the radius).
    virtual void FillShadow(const Rect& rect, float radius, float blur, Color color, float hiddenInset = -1) = 0;
    virtual void FillCircle(Vec2 center, float radius, Color color) = 0;
    // A picture stretched over `rect`, tinted by `tint`, with its corners rounded by `radius`.
    virtual void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float radius) = 0;
    // A sliced picture: its border drawn `border` pixels wide, the middle stretched.
    virtual void DrawSlicedSprite(const Sprite& sprite, const Rect& rect, const Edges& border, Color tint) = 0;
    // One shaped run of text, its baseline starting at `origin`. The run is rendered at
    // `font.pixelSize` pixels and then drawn `scale` times that size, so a label that grows in a
    // scale tween keeps one cached rendering instead of opening a font for every step.
    virtual void DrawTextRun(const Text::FontKey& font, std::string_view text, Vec2 origin, Color color,
                             float scale = 1) = 0;
    // A band from `from` to `to`, `width` pixels wide, its colour running from one end to the other.
    virtual void DrawLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor) = 0;

    // The pixels DrawTextRun would cover with these arguments.
    virtual Rect TextRunBounds(const Text::FontKey& font, std::string_view text, Vec2 origin, float scale = 1) = 0;

    // Drawing is limited to the intersection of every pushed rectangle.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    // Called with the commands a replay is about to draw, before it draws them: a painter may
    // make the renderings they need all at once. Does nothing unless a painter needs it.
    virtual void Prepare(std::span<const DrawCommand> commands) { (void)commands; }
};

} // namespace Platform::UI
