#pragma once

namespace Platform {

// How a tween's progress maps to its value: the curves of a small table.
enum class Ease {
    Linear, // constant speed
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutCirc, // in-out circular: slow, fast through the middle, slow
    OutBack,   // overshoots a little past the end, then settles
};

// The eased progress for progress `t`; t is clamped to 0..1, and every curve gives exactly 0
// at 0 and exactly 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace Platform
