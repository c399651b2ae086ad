/*
 * Draws a two-point line: each end's colour is multiplied by the component's colour and tint, and
 * the points and width are converted to pixels for the painter.
 */
#include "Platform/UI/LineRenderer.h"

#include "Platform/UI/Painter.h"

namespace Platform::UI {

void LineRenderer::Draw(const DrawContext& context)
{
    if (!Enabled || Width <= 0) return;
    auto fade = [&](Platform::Color c) {
        return Platform::Color{c.r * Color.r * Tint.r, c.g * Color.g * Tint.g, c.b * Color.b * Tint.b,
                               c.a * Color.a * Tint.a * context.alpha};
    };
    Platform::Color from = fade(StartColor), to = fade(EndColor);
    // One visible end is enough to draw, as the band fades between both.
    if (from.a <= 0 && to.a <= 0) return;
    Vec2 a = context.viewport.WorldToPixels(Vec2{positions[0].x, positions[0].y});
    Vec2 b = context.viewport.WorldToPixels(Vec2{positions[1].x, positions[1].y});
    context.painter.DrawLine(a, b, Width * context.viewport.scale, from, to);
}

} // namespace Platform::UI
