#pragma once

namespace Platform {

// A colour with straight (not premultiplied) alpha; channels run from 0 to 1.
// A default Color is opaque black.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;

    static const Color Transparent;
    static const Color White;
    static const Color Black;

    // Per channel; t is not clamped, so t outside 0..1 extrapolates. Exact at t = 0 and t = 1.
    static constexpr Color Lerp(const Color& from, const Color& to, float t)
    {
        return {(1 - t) * from.r + t * to.r, (1 - t) * from.g + t * to.g, (1 - t) * from.b + t * to.b,
                (1 - t) * from.a + t * to.a};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Exact comparison of every channel.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::Transparent{0, 0, 0, 0};
inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};

} // namespace Platform
