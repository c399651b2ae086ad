#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Tween/Ease.h"

#include <cstdint>
#include <functional>

namespace Platform {

// Engine internals of a tween, shared by the Tweener and every handle to it. Game code uses
// TweenHandle.
class TweenState {
public:
    enum class Phase { Running, Completed, Stopped };

    virtual ~TweenState() = default;

    // Shows the value for eased progress `progress`; `atEnd` asks for exactly the end value.
    virtual void Apply(float progress, bool atEnd) = 0;
    // Stops this tween (and what it contains) without completion.
    virtual void Stop() { phase = Phase::Stopped; }
    // Stops this tween, or the parts of it, whose target is `object`.
    virtual void StopTargeting(const Lifetime& object)
    {
        if (hasTarget && !targetLife.expired() && target == &object) Stop();
    }
    // Drops the callbacks (and what they hold) of a tween that will never run again.
    virtual void Release() { onComplete = nullptr; }
    // Length in seconds; a sequence's grows as it is built.
    virtual float Duration() const { return duration; }

    bool TargetGone() const { return hasTarget && targetLife.expired(); }
    bool IsRunning() const { return phase == Phase::Running && !TargetGone(); }

    float duration = 0;
    double elapsed = 0;
    Ease ease = Ease::Linear;
    // What the tween belongs to: only compared, never reached; its life tells when it is gone.
    const Lifetime* target = nullptr;
    std::weak_ptr<const void> targetLife;
    bool hasTarget = false;
    std::function<void()> onComplete;
    Phase phase = Phase::Running;
    // Completed with no completion set yet: OnComplete set later runs at once.
    bool completionPending = false;
    uint64_t bornInFrame = 0;
    // Taken by a sequence, which steps it from then on.
    bool nested = false;
    // Has taken a step already.
    bool started = false;
};

} // namespace Platform
