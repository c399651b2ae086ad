#pragma once

#include "Platform/UI/Graphic.h"
#include "Platform/UI/Sprite.h"

namespace Platform::UI {

enum class ImageType { Simple, Sliced };

// A coloured rectangle, a rounded card or a picture.
//  - No Sprite: a rectangle of Color, its corners rounded by CornerRadius.
//  - A Sprite, Simple: the picture stretched over the rectangle (or fitted, PreserveAspect),
//    tinted by Color, its corners rounded by CornerRadius.
//  - A Sprite, Sliced: the picture's border drawn unstretched, the middle stretched. The
//    border is drawn 1 / PixelsPerUnitMultiplier times its size, so a larger multiplier draws
//    it finer. Sliced with no Sprite rounds the corners by CornerRadius / the multiplier, the
//    way a sliced round-ended bar picture would be.
// A shadow (ShadowColor with alpha above 0) is drawn below, offset and softened by ShadowBlur.
class Image final : public GraphicOf<Image> {
public:
    // Takes part in cloned templates (the rows of the word list).
    std::unique_ptr<Component> Clone() const override { return CopyOf(*this); }

    SpritePtr Sprite;
    ImageType Type = ImageType::Simple;
    float PixelsPerUnitMultiplier = 1;
    float CornerRadius = 0; // units
    bool PreserveAspect = false;
    Platform::Color ShadowColor = Platform::Color::Transparent;
    float ShadowBlur = 0; // units
    Vec2 ShadowOffset{0, -6}; // units, y upwards

    void Draw(const DrawContext& context) override;

    // The size of the sprite in units (its pixels over its pixels per unit), or zero.
    Vec2 NativeSize() const;
};

} // namespace Platform::UI
