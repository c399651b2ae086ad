/*
 * Maps linear progress to eased progress with one stateless formula per curve.
 */
#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Platform {

float Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // The ends return before a formula runs, so rounding cannot miss exactly 0 or 1.
    if (t == 0.0f || t == 1.0f) return t;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutCubic: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                        : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::OutBack: {
        constexpr float c1 = 1.70158f;
        constexpr float c3 = c1 + 1;
        float u = t - 1;
        // At t = 0.5, u is -0.5 and this gives about 1.088.
        return 1 + c3 * u * u * u + c1 * u * u;
    }
    }
    return t;
}

} // namespace Platform
