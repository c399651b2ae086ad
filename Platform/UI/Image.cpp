/*
 * Turns an image's settings into at most two painter calls: an optional shadow, then a plain
 * shape, a sliced picture or a stretched one. Units become pixels first, and the shadow must be
 * painted before the shape that covers it.
 */
#include "Platform/UI/Image.h"

#include "Platform/UI/Painter.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

constexpr float MinimumMultiplier = 0.01f;

} // namespace

Vec2 Image::NativeSize() const
{
    if (!Sprite || Sprite->PixelsPerUnit() <= 0) return {};
    return Sprite->Size() * (1.0f / Sprite->PixelsPerUnit());
}

void Image::Draw(const DrawContext& context)
{
    Platform::Color color = DrawnColor(context.alpha);
    Rect pixels = context.PixelRect();
    if (pixels.IsEmpty()) return;
    float scale = context.PixelScale();
    float multiplier = std::max(MinimumMultiplier, PixelsPerUnitMultiplier);
    float radius = CornerRadius * scale;
    // A larger multiplier makes corners tighter: radius 20, multiplier 2 and scale 3 give 30
    // pixels.
    if (Type == ImageType::Sliced && !Sprite) radius = CornerRadius / multiplier * scale;

    if (ShadowColor.a > 0 && color.a > 0) {
        Rect shadow = pixels;
        shadow.x += ShadowOffset.x * context.viewport.scale;
        // Subtracted because the offset points up while pixel rows grow downwards.
        shadow.y -= ShadowOffset.y * context.viewport.scale;
        // Color's own alpha is left out, so a translucent shape casts a shadow of full strength.
        Platform::Color shade = ShadowColor.WithAlpha(ShadowColor.a * context.alpha * Tint.a);
        // An opaque shape hides the shadow's middle when the shadow is offset less than the
        // corner radius.
        float offset = std::max(std::fabs(ShadowOffset.x), std::fabs(ShadowOffset.y)) * context.viewport.scale;
        // A negative inset means nothing is known to be hidden, as with a picture or a translucent
        // shape.
        float hidden = color.a >= 1 && !Sprite && offset <= radius ? offset : -1;
        context.painter.FillShadow(shadow, radius, std::max(1.0f, ShadowBlur * context.viewport.scale), shade, hidden);
    }
    if (color.a <= 0) return;
    if (!Sprite) {
        if (radius >= 0.5f)
            context.painter.FillRoundedRect(pixels, radius, color);
        else
            context.painter.FillRect(pixels, color);
        return;
    }
    if (Type == ImageType::Sliced) {
        const Edges& b = Sprite->Border();
        // Converts border pixels of the picture to screen pixels: 1 pixel per unit, scale 3 and
        // multiplier 2 make a border of 20 draw as 30. The floor avoids division by zero.
        float k = scale / (std::max(0.0001f, Sprite->PixelsPerUnit()) * multiplier);
        context.painter.DrawSlicedSprite(*Sprite, pixels, {b.left * k, b.bottom * k, b.right * k, b.top * k}, color);
        return;
    }
    if (PreserveAspect && Sprite->Size().x > 0 && Sprite->Size().y > 0) {
        float aspect = Sprite->Size().x / Sprite->Size().y;
        // The rectangle is too wide, so height decides: a 200x100 picture in 300x100 gets width
        // 200 and moves right by 50.
        if (pixels.width / pixels.height > aspect) {
            float w = pixels.height * aspect;
            pixels.x += (pixels.width - w) / 2;
            pixels.width = w;
        } else {
            float h = pixels.width / aspect;
            pixels.y += (pixels.height - h) / 2;
            pixels.height = h;
        }
    }
    context.painter.DrawSprite(*Sprite, pixels, color, radius);
}

} // namespace Platform::UI
