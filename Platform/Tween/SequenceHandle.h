#pragma once

#include "Platform/Tween/TweenHandle.h"

namespace Platform {

// A tween made of tweens, intervals and callbacks on one timeline, built right after
// Tweener::Sequence():
//   Tweens().Sequence().Append(fadeIn).AppendInterval(1).AppendCallback(next).Append(fadeOut);
// Append places a tween at the end of the timeline; Join places it at the start of the item
// added before it, so the two run together. A tween given to a sequence is stepped by it from
// then on; it must be fresh (not yet stepped, in no other sequence), or std::logic_error is
// thrown. A tween that already completed (zero duration) adds nothing.
class SequenceHandle : public TweenHandle {
public:
    SequenceHandle() = default;

    SequenceHandle& Append(const TweenHandle& tween);
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);

    SequenceHandle& SetEase(Ease ease)
    {
        TweenHandle::SetEase(ease);
        return *this;
    }
    SequenceHandle& SetTarget(const Lifetime& object)
    {
        TweenHandle::SetTarget(object);
        return *this;
    }
    SequenceHandle& OnComplete(std::function<void()> completion)
    {
        TweenHandle::OnComplete(std::move(completion));
        return *this;
    }

private:
    friend class Tweener;
    explicit SequenceHandle(std::shared_ptr<TweenState> state) : TweenHandle(std::move(state)) {}

    void Add(const TweenHandle& tween, bool join);
};

} // namespace Platform
