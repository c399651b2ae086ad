/*
 * Checks linear blending of colours and vectors by exact equality, at both ends, between them and
 * outside them.
 */
#include "Platform/Scene/Color.h"
#include "Platform/Scene/Vector.h"

#include <gtest/gtest.h>

using namespace Platform;

namespace {

TEST(Values, ColorAndVectorLerpIsExactAtTheEndsAndExtrapolates)
{
    // Most of these numbers have no exact binary form, so a blend that rounds on the way could
    // miss an end slightly.
    const Color from{0.1f, 0.2f, 0.3f, 0.4f};
    const Color to{0.7f, 0.9f, 0.35f, 1.0f};
    EXPECT_EQ(Color::Lerp(from, to, 0), from);
    EXPECT_EQ(Color::Lerp(from, to, 1), to);
    const Color half = Color::Lerp(Color::Black, Color::White, 0.5f);
    EXPECT_EQ(half, (Color{0.5f, 0.5f, 0.5f, 1}));
    // Factor 2 gives 2 in all channels, so neither factor nor result is clamped.
    const Color beyond = Color::Lerp(Color::Transparent, Color::White, 2);
    EXPECT_EQ(beyond, (Color{2, 2, 2, 2}));
    EXPECT_EQ(Color::White.WithAlpha(0.25f), (Color{1, 1, 1, 0.25f}));
    EXPECT_NE(Color::Black, Color::Transparent);

    EXPECT_EQ(Vec2::Lerp({0.1f, 0.3f}, {0.7f, -0.9f}, 1), (Vec2{0.7f, -0.9f}));
    EXPECT_EQ(Vec2::Lerp({0, 10}, {10, 20}, -0.5f), (Vec2{-5, 5}));
    EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {2, 4, 8}, 0.25f), (Vec3{0.5f, 1, 2}));
    EXPECT_EQ(Vec3::Lerp({0.3f, 0.6f, 0.9f}, {1, 2, 3}, 0), (Vec3{0.3f, 0.6f, 0.9f}));
}

} // namespace
