#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Vector.h"
#include "Platform/Tween/Ease.h"

#include <string>
#include <vector>

namespace Platform {
class SceneObject;
}

namespace Platform::UI {

// What a track of a clip moves.
enum class AnimatedProperty {
    Scale,            // the RectTransform's LocalScale (x, y, z)
    AnchoredPosition, // the RectTransform's AnchoredPosition (x, y)
    Size,             // the RectTransform's size (x, y)
    Color,            // the first Graphic's Color (r, g, b, a)
    Opacity,          // the CanvasGroup's Alpha, or else the first Graphic's colour's alpha (x)
};

// A value of any property: a scale or position uses x, y, z; a colour r, g, b, a as x, y, z, w.
struct AnimatedValue {
    float x = 0, y = 0, z = 0, w = 0;

    static constexpr AnimatedValue Of(float v) { return {v, 0, 0, 0}; }
    static constexpr AnimatedValue Of(Vec2 v) { return {v.x, v.y, 0, 0}; }
    static constexpr AnimatedValue Of(Vec3 v) { return {v.x, v.y, v.z, 0}; }
    static constexpr AnimatedValue Of(Color c) { return {c.r, c.g, c.b, c.a}; }
    constexpr bool operator==(const AnimatedValue&) const = default;
};

// One tween inside a clip: from one value to another over [start, start + duration] seconds.
struct AnimationSegment {
    float start = 0;
    float duration = 0;
    AnimatedValue from;
    AnimatedValue to;
    Ease ease = Ease::Linear;
};

// One property of one object moved by a run of segments, in order of their start.
struct AnimationTrack {
    AnimatedProperty property = AnimatedProperty::Scale;
    // The object moved; the animator's own object when empty.
    SceneObject* target = nullptr;
    std::vector<AnimationSegment> segments;

    // The value at `time`: before the first segment its start value, between segments the end
    // of the last one begun, after all of them the end of the last.
    AnimatedValue Evaluate(float time) const;
};

// A clip: tweens that play together, measured from the clip's start. A looping clip starts
// again at its length; a clip that does not loop holds its last values, and when it has a
// NextState the animator moves on there once the clip is over.
struct AnimationClip {
    std::string name;
    std::vector<AnimationTrack> tracks;
    bool loop = false;
    std::string nextState;

    // Adds a tween of `property` on `target` (the animator's object when null).
    AnimationClip& Tween(AnimatedProperty property, AnimatedValue from, AnimatedValue to, float start, float duration,
                         Ease ease = Ease::Linear, SceneObject* target = nullptr);
    // The end of the last segment.
    float Length() const;
};

} // namespace Platform::UI
