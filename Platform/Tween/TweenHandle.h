#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Tween/Ease.h"

#include <functional>
#include <memory>

namespace Platform {

class TweenState;

// A handle to a tween made by a Tweener; copies name the same tween. A default handle is empty.
// Every operation on an empty or finished handle is harmless; the setters return the handle for
// chaining: `Tweens().Float(0, 1, 0.3f, apply).SetEase(Ease::InOutCirc).SetTarget(object)`.
class TweenHandle {
public:
    TweenHandle() = default;

    // Linear unless set; may change while the tween runs.
    TweenHandle& SetEase(Ease ease);
    // The scene object (or component) the tween belongs to: once it is destroyed, the tween
    // stops without completion; Tweener::StopAll(object) stops it too.
    TweenHandle& SetTarget(const Lifetime& object);
    // Runs once, right after the step that reports the end value. One slot: a second call
    // replaces the first. Set on a tween that already completed (one of zero duration, say)
    // whose completion has not run yet, it runs at once.
    TweenHandle& OnComplete(std::function<void()> completion);

    // True from when the tween is made until it completes, is cancelled or stopped, or its
    // target is destroyed.
    bool IsActive() const;
    // Stops where it stands: no further step, no completion.
    void Cancel();

    explicit operator bool() const { return state != nullptr; }
    // Whether two handles name the same tween.
    bool operator==(const TweenHandle& other) const { return state == other.state; }

protected:
    friend class Tweener;
    friend class SequenceHandle;
    explicit TweenHandle(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    std::shared_ptr<TweenState> state;
};

} // namespace Platform
