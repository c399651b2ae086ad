/*
 * Checks the easing curves through Evaluate, which maps a progress value to an eased one. One test
 * compares single points with values worked out by hand, and the other two check properties: fixed
 * ends, clamped input, symmetry and a rise without dips.
 */
#include "Platform/Tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Platform;

namespace {

TEST(Ease, InOutCircAndLinearAtKnownPoints)
{
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The expected values follow from the curve formulas. InOutQuad at 0.25 is 2 * 0.25^2 = 0.125
    // and at 0.75 it is 1 - 2 * 0.25^2 = 0.875; OutCubic at 0.5 is 1 - 0.5^3 = 0.875.
    const Case cases[] = {
        {Ease::InOutCirc, 0.0f, 0.0f},
        {Ease::InOutCirc, 0.25f, (1 - std::sqrt(0.75f)) / 2}, // 0.0669873
        {Ease::InOutCirc, 0.5f, 0.5f},
        {Ease::InOutCirc, 0.75f, (1 + std::sqrt(0.75f)) / 2},
        {Ease::InOutCirc, 1.0f, 1.0f},
        {Ease::Linear, 0.3f, 0.3f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::OutCubic, 0.5f, 0.875f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "ease " << static_cast<int>(c.ease) << " at " << c.t);
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-6f);
    }
    EXPECT_NEAR(Evaluate(Ease::InOutCirc, 0.25f), 0.0669873f, 1e-6f);
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsItsInput)
{
    // The list is written out by hand, so a new curve is covered only once it is added here. The
    // ends are compared exactly, without a tolerance, so a curve whose formula rounds to 0.9999999
    // at 1 would fail.
    for (auto ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InOutCirc,
                      Ease::OutBack}) {
        SCOPED_TRACE(static_cast<int>(ease));
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
        EXPECT_EQ(Evaluate(ease, -0.5f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 7.0f), 1.0f);
    }
    // OutBack goes past the end before it settles.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
}

TEST(Ease, InOutCircIsSymmetricAndRising)
{
    float previous = 0;
    for (int i = 1; i <= 100; ++i) {
        float t = static_cast<float>(i) / 100;
        float v = Evaluate(Ease::InOutCirc, t);
        EXPECT_GE(v, previous) << t;
        // Symmetry about the middle means f(t) + f(1 - t) = 1, as with 0.25 and 0.75 above. The
        // tolerance is wider than in the table because 1 - t and both results are rounded.
        EXPECT_NEAR(v + Evaluate(Ease::InOutCirc, 1 - t), 1.0f, 1e-5f) << t;
        previous = v;
    }
}

} // namespace
