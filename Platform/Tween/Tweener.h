#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Tween/SequenceHandle.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/Tween/TweenState.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Platform {

// A value a tween can run through: a type with a static Lerp (Color, Vec2, Vec3) or plain
// arithmetic.
template <class T>
concept Tweenable = requires(const T& a, const T& b, float t) {
    { T::Lerp(a, b, t) } -> std::convertible_to<T>;
} || std::is_arithmetic_v<T>;

// Makes and steps the tweens of a scene: steppers that consume the frame time given to Step.
// Main thread only.
//
// A tween made during frame N takes its first step in frame N+1, so its time counts from when
// it was made; one of zero (or negative) duration shows its end value and completes at once,
// inside the call that makes it. The last step of a tween reports exactly the end value, then
// its completion runs, once. Callbacks may make, cancel and stop tweens, their own included.
// An error escaping a callback is logged and stops that tween; a FatalError goes on up.
class Tweener {
public:
    Tweener() = default;
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    TweenHandle Float(float from, float to, float seconds, std::function<void(float)> onStep);
    template <Tweenable T>
    TweenHandle To(T from, T to, float seconds, std::function<void(const T&)> onStep);
    // Calls `call` once `seconds` have passed, counted from now.
    TweenHandle DelayedCall(float seconds, std::function<void()> call);
    // An empty sequence, to be built at once; it starts in the next frame.
    SequenceHandle Sequence();

    // Stops, without completion, every tween whose target is `target` (also inside sequences).
    void StopAll(const Lifetime& target);

    // Starts a frame; Scene::Step calls it first. When Step is called twice with no BeginFrame
    // between, the second Step counts as a new frame, so a Tweener can also be driven alone.
    void BeginFrame() { ++frame; }
    // Advances every running tween by `seconds`. Scene::Step calls it in step 5. Not re-entrant.
    void Step(float seconds);
    // Tweens running on their own (not inside a sequence).
    size_t ActiveCount() const;

private:
    TweenHandle Start(std::shared_ptr<TweenState> state);

    std::vector<std::shared_ptr<TweenState>> tweens;
    uint64_t frame = 0;
    uint64_t steppedFrame = 0;
    bool stepping = false;
};

namespace Detail {

template <class T>
T Lerp(const T& from, const T& to, float t)
{
    if constexpr (requires { T::Lerp(from, to, t); }) return T::Lerp(from, to, t);
    else return static_cast<T>((1 - t) * from + t * to);
}

template <class T>
class ValueTween final : public TweenState {
public:
    ValueTween(T from, T to, std::function<void(const T&)> onStep)
        : from(std::move(from)), to(std::move(to)), onStep(std::move(onStep))
    {
    }

    void Apply(float progress, bool atEnd) override
    {
        if (onStep) onStep(atEnd ? to : Lerp(from, to, progress));
    }
    void Release() override
    {
        TweenState::Release();
        onStep = nullptr;
    }

private:
    T from;
    T to;
    std::function<void(const T&)> onStep;
};

} // namespace Detail

template <Tweenable T>
TweenHandle Tweener::To(T from, T to, float seconds, std::function<void(const T&)> onStep)
{
    auto state = std::make_shared<Detail::ValueTween<T>>(std::move(from), std::move(to), std::move(onStep));
    state->duration = seconds;
    return Start(std::move(state));
}

} // namespace Platform
