#pragma once

#include "Platform/Scene/Color.h"
#include "Scripts/Difficulties.h"

namespace Tandorel::Theme {

// The game's calm palette: a warm paper background, white rounded cards with soft shadows,
// slate ink, and one accent colour per difficulty. Colours are given as 0xRRGGBB.
constexpr Platform::Color Rgb(unsigned rgb, float alpha = 1)
{
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

inline constexpr Platform::Color Paper = Rgb(0xF6F4EF);
inline constexpr Platform::Color PaperEdge = Rgb(0xDCD8CF);
inline constexpr Platform::Color Card = Rgb(0xFFFFFF);
inline constexpr Platform::Color Ink = Rgb(0x2E3440);
inline constexpr Platform::Color MutedInk = Rgb(0x6B7280);
inline constexpr Platform::Color Shadow = Rgb(0x1F2430, 0.12f);
inline constexpr Platform::Color Accent = Rgb(0x5B7CFA);
inline constexpr Platform::Color EasyAccent = Rgb(0x4CAF8E);
inline constexpr Platform::Color MediumAccent = Rgb(0xF2A541);
inline constexpr Platform::Color HardAccent = Rgb(0xE4606D);

// The accent colour of a difficulty.
constexpr Platform::Color DifficultyAccent(Difficulties difficulty)
{
    switch (difficulty) {
    case Difficulties::Easy: return EasyAccent;
    case Difficulties::Medium: return MediumAccent;
    case Difficulties::Hard: return HardAccent;
    }
    return Accent;
}

// Sizes in units of the 1080 x 1920 canvas.
inline constexpr float CardRadius = 28;
inline constexpr float CardShadowBlur = 16;
inline constexpr float TitleSize = 96;
inline constexpr float SubtitleSize = 42;
inline constexpr float BodySize = 36;
inline constexpr float CaptionSize = 32;

} // namespace Tandorel::Theme
