#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/RectTransform.h"

#include <memory>

namespace Platform::UI {

class Painter;

// What a graphic needs to draw itself in one frame.
struct DrawContext {
    Painter& painter;
    const CanvasViewport& viewport;
    RectTransform::Frame frame; // the graphic's own world frame
    float alpha = 1;            // the opacity of the CanvasGroups above, multiplied

    // The graphic's rectangle in pixels.
    Rect PixelRect() const { return viewport.WorldToPixels(frame.WorldRect()); }
    // Pixels per local unit along y (world scale included).
    float PixelScale() const { return viewport.scale * (frame.scale.y < 0 ? -frame.scale.y : frame.scale.y); }
    Vec2 ToPixels(Vec2 local) const { return viewport.WorldToPixels(frame.ToWorld(local)); }
};

// Something drawn in its object's rectangle: a picture, a shape, text. Drawn in hierarchy order
// (a parent before its children, so children are on top) and hit by the pointer where
// RaycastTarget is set.
class Graphic : public Component {
public:
    // The colour (or tint of a picture) that code reads and sets, straight alpha.
    Platform::Color Color = Platform::Color::White;
    // Whether the pointer hits this graphic (and so the handlers on it and above it).
    bool RaycastTarget = true;
    // Multiplied into Color when drawn, by a button showing its state; kept apart from Color so
    // code that reads Color sees what it set.
    Platform::Color Tint = Platform::Color::White;

    // The colour as drawn: Color times Tint times the group opacity.
    Platform::Color DrawnColor(float alpha) const
    {
        return {Color.r * Tint.r, Color.g * Tint.g, Color.b * Tint.b, Color.a * Tint.a * alpha};
    }

    virtual void Draw(const DrawContext& context) = 0;

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

// Base for a concrete graphic, as ComponentOf is for other components.
template <class Derived>
class GraphicOf : public Graphic {
public:
    WeakRef<Derived> Weak() { return WeakRef<Derived>(static_cast<Derived*>(this)); }

protected:
    GraphicOf() = default;
    GraphicOf(const GraphicOf&) = default;
};

} // namespace Platform::UI
