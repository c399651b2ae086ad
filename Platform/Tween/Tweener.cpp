/*
 * Steps tweens by the frame time and builds sequences out of other tweens. Step hands each tween
 * that is due to ShowAt, which sets elapsed, eases the progress, calls the virtual Apply and
 * completes the tween at its end. A sequence's Apply calls ShowAt again for its items, so nesting
 * is plain recursion. Handles and the Tweener share the state objects, and phase decides what an
 * operation may still do. Tweens leave the list only in the sweep that closes Step, so indices
 * hold while callbacks add more.
 */
#include "Platform/Tween/Tweener.h"

#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Platform {

namespace {

// Frame times are floats: a tween whose time is this close to its end is at its end.
constexpr double EndTolerance = 1e-6;

// Runs game code of a tween; an error is logged and reported as false.
template <class F>
bool Guarded(F&& code)
{
    try {
        code();
        return true;
    } catch (const FatalError&) {
        // Rethrown here, before the wider handlers below can turn it into a log line.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in a tween: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled error in a tween: an exception that is not a std::exception");
    }
    return false;
}

void Complete(TweenState& tween)
{
    // Changed before the completion runs, so a Cancel or SetEase from inside it finds a finished
    // tween and does nothing.
    tween.phase = TweenState::Phase::Completed;
    auto completion = std::move(tween.onComplete);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    tween.onComplete = nullptr;
    // A zero-duration tween gets here inside the call that makes it, before the caller can chain
    // OnComplete; the flag lets that later OnComplete run at once.
    if (completion) Guarded(completion);
    else tween.completionPending = true;
}

// Shows the tween at `time` seconds from its start, and completes it when that is its end.
void ShowAt(TweenState& tween, double time)
{
    tween.elapsed = time;
    const double duration = tween.Duration();
    // With duration 0 and time 0 this is already true, which keeps the division below from
    // dividing by zero.
    const bool atEnd = time >= duration - EndTolerance;
    const float progress = atEnd ? 1.0f : Evaluate(tween.ease, static_cast<float>(std::min(time / duration, 1.0)));
    // Each nested tween passes through its own guard here, so a failing item stops only itself and
    // the sequence around it goes on.
    if (!Guarded([&] { tween.Apply(progress, atEnd); })) {
        tween.Stop();
        return;
    }
    // Apply may have cancelled the tween, so the phase is checked again before completing.
    if (atEnd && tween.phase == TweenState::Phase::Running) Complete(tween);
}

// A timeline of items with fixed start times. It gives its tweens their time itself, because Step
// passes over nested ones.
class SequenceState final : public TweenState {
public:
    float Duration() const override { return static_cast<float>(end); }

    void AddTween(std::shared_ptr<TweenState> tween, bool join)
    {
        // Append A (0.5 s), then Join B (0.8 s): A starts at 0 and end becomes 0.5; B also starts
        // at 0 and end becomes 0.8, where the next Append goes.
        double start = join ? lastStart : end;
        double length = std::max<double>(tween->Duration(), 0);
        items.push_back({std::move(tween), nullptr, start});
        lastStart = start;
        end = std::max(end, start + length);
    }
    // lastStart stays as it is, so a Join after an interval still lines up with the last tween or
    // callback. A negative interval adds nothing.
    void AddInterval(float seconds) { end += std::max(seconds, 0.0f); }
    void AddCallback(std::function<void()> callback)
    {
        items.push_back({nullptr, std::move(callback), end});
        lastStart = end;
    }
    // Searches nested sequences at any depth. Add uses it to refuse cycles, which would make Apply
    // recurse without end.
    bool Contains(const TweenState& other) const
    {
        for (const auto& item : items) {
            if (!item.tween) continue;
            if (item.tween.get() == &other) return true;
            if (auto* inner = dynamic_cast<const SequenceState*>(item.tween.get()); inner && inner->Contains(other))
                return true;
        }
        return false;
    }

    // Goes through the items in the order they were added and shows each one reached at its local
    // time: at timeline time 0.75, a tween starting at 0.5 is shown at 0.25. One long step can
    // finish several tweens and run several callbacks.
    void Apply(float progress, bool atEnd) override
    {
        // Unless eased, the timeline stands exactly at the elapsed time (no float rounding at
        // item boundaries).
        const double time = atEnd ? end : ease == Ease::Linear ? elapsed : progress * end;
        // By index: a callback may append to this very sequence.
        for (size_t i = 0; i < items.size() && phase == Phase::Running; ++i) {
            if (items[i].done || (!atEnd && time < items[i].start)) continue;
            // Set before any game code runs, so a callback that throws is not tried again; a tween
            // still running afterwards has it cleared below.
            items[i].done = true;
            if (!items[i].tween) {
                // Copied, because an append from inside the callback may reallocate items and
                // destroy the function while it runs.
                auto callback = items[i].callback;
                if (callback) Guarded(callback);
                continue;
            }
            auto tween = items[i].tween;
            if (tween->phase != Phase::Running) continue;
            if (tween->TargetGone()) {
                tween->Stop();
                continue;
            }
            tween->started = true;
            ShowAt(*tween, atEnd ? tween->Duration() : time - items[i].start);
            if (tween->phase == Phase::Running) items[i].done = false;
        }
    }

    void Stop() override
    {
        // The phase is set first; it also ends the loop in Apply when a callback cancels this
        // sequence.
        TweenState::Stop();
        for (auto& item : items)
            if (item.tween && item.tween->phase == Phase::Running) item.tween->Stop();
    }
    void StopTargeting(const Lifetime& object) override
    {
        // If the sequence itself matches, this has already stopped its items; the walk below is
        // for items with targets of their own.
        TweenState::StopTargeting(object);
        if (phase != Phase::Running) return;
        for (auto& item : items)
            if (item.tween) item.tween->StopTargeting(object);
    }
    void Release() override
    {
        TweenState::Release();
        for (auto& item : items) {
            if (item.tween) item.tween->Release();
            item.callback = nullptr;
        }
    }

private:
    struct Item {
        std::shared_ptr<TweenState> tween;
        std::function<void()> callback;
        double start = 0;
        bool done = false;
    };

    std::vector<Item> items;
    // Where the next Append goes: the end of the timeline so far.
    double end = 0;
    // Where the item added last starts, for Join.
    double lastStart = 0;
};

// Ignores progress and acts only in the step that reaches the end.
class CallState final : public TweenState {
public:
    explicit CallState(std::function<void()> call) : call(std::move(call)) {}

    void Apply(float, bool atEnd) override
    {
        if (atEnd && call) {
            // Taken out first, so the call runs at most once and its captures are freed as soon as
            // it returns.
            auto once = std::move(call);
            call = nullptr;
            once();
        }
    }
    void Release() override
    {
        TweenState::Release();
        call = nullptr;
    }

private:
    std::function<void()> call;
};

} // namespace

// ---- TweenHandle

TweenHandle& TweenHandle::SetEase(Ease ease)
{
    if (state && state->phase == TweenState::Phase::Running) state->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const Lifetime& object)
{
    if (state && state->phase == TweenState::Phase::Running) {
        state->target = &object;
        // The address alone could later match a new object in the same memory, so StopTargeting
        // compares it only while this life lasts.
        state->targetLife = object.WatchLife();
        state->hasTarget = true;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> completion)
{
    if (!state) return *this;
    if (state->phase == TweenState::Phase::Running) {
        state->onComplete = std::move(completion);
    } else if (state->phase == TweenState::Phase::Completed && state->completionPending) {
        // Used up even by an empty completion; a later OnComplete then does nothing.
        state->completionPending = false;
        if (completion) Guarded(completion);
    }
    return *this;
}

bool TweenHandle::IsActive() const { return state && state->IsRunning(); }

void TweenHandle::Cancel()
{
    if (state && state->phase == TweenState::Phase::Running) state->Stop();
}

// ---- SequenceHandle

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween)
{
    Add(tween, false);
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween)
{
    Add(tween, true);
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds)
{
    // The cast holds because a non-empty SequenceHandle gets its state from Tweener::Sequence.
    if (state && state->phase == TweenState::Phase::Running) static_cast<SequenceState&>(*state).AddInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback)
{
    if (state && state->phase == TweenState::Phase::Running)
        static_cast<SequenceState&>(*state).AddCallback(std::move(callback));
    return *this;
}

void SequenceHandle::Add(const TweenHandle& tween, bool join)
{
    if (!state || state->phase != TweenState::Phase::Running || !tween.state) return;
    auto& sequence = static_cast<SequenceState&>(*state);
    auto& added = *tween.state;
    if (&added == state.get()) throw std::logic_error("a sequence cannot contain itself");
    if (auto* inner = dynamic_cast<const SequenceState*>(&added); inner && inner->Contains(sequence))
        throw std::logic_error("a sequence cannot contain a sequence that contains it");
    if (added.nested) throw std::logic_error("this tween is in a sequence already");
    // Completed already (zero duration) or cancelled: nothing left to place.
    if (added.phase != TweenState::Phase::Running) return;
    // Tested after the phase, because Start marks a zero-duration tween as started and such a
    // tween is accepted without error.
    if (added.started)
        throw std::logic_error("this tween has already taken steps; give tweens to a sequence right after making them");
    // The Tweener still lists the tween; this flag makes Step pass over it and drop it in the next
    // sweep, leaving ownership to the sequence and any handles.
    added.nested = true;
    sequence.AddTween(tween.state, join);
}

// ---- Tweener

Tweener::~Tweener()
{
    // Handles may outlive the Tweener, and a callback may hold a handle to its own tween; dropping
    // the callbacks breaks that ownership cycle.
    for (auto& tween : tweens) tween->Release();
}

TweenHandle Tweener::Float(float from, float to, float seconds, std::function<void(float)> onStep)
{
    return To<float>(from, to, seconds, [onStep = std::move(onStep)](const float& value) {
        if (onStep) onStep(value);
    });
}

TweenHandle Tweener::DelayedCall(float seconds, std::function<void()> call)
{
    auto state = std::make_shared<CallState>(std::move(call));
    state->duration = seconds;
    return Start(std::move(state));
}

SequenceHandle Tweener::Sequence()
{
    // Does not go through Start, which would see a duration of 0 and complete the sequence before
    // anything is added.
    auto state = std::make_shared<SequenceState>();
    state->bornInFrame = frame;
    tweens.push_back(state);
    return SequenceHandle(std::move(state));
}

TweenHandle Tweener::Start(std::shared_ptr<TweenState> state)
{
    state->bornInFrame = frame;
    if (state->duration <= 0) {
        state->started = true;
        ShowAt(*state, 0);
        // completionPending survives Release, so an OnComplete chained to the returned handle
        // still runs.
        state->Release();
        return TweenHandle(std::move(state));
    }
    tweens.push_back(state);
    return TweenHandle(std::move(state));
}

// Nested tweens are reached through their sequence. Stopped ones stay listed until the next Step
// sweeps them out.
void Tweener::StopAll(const Lifetime& target)
{
    // By index: StopTargeting runs no game code, but stay safe against growth all the same.
    for (size_t i = 0; i < tweens.size(); ++i)
        if (!tweens[i]->nested && tweens[i]->phase == TweenState::Phase::Running) tweens[i]->StopTargeting(target);
}

void Tweener::Step(float seconds)
{
    if (stepping) throw std::logic_error("Tweener::Step was called from inside a tween callback");
    // After BeginFrame, frame is already ahead of steppedFrame. Driven alone, both start at 0 and
    // frame becomes 1 here, so tweens born in frame 0 pass the bornInFrame test below.
    if (frame == steppedFrame) ++frame;
    steppedFrame = frame;
    // The destructor clears the flag even when a FatalError leaves Step, so later steps are not
    // refused.
    struct Stepping {
        bool& flag;
        explicit Stepping(bool& f) : flag(f) { flag = true; }
        ~Stepping() { flag = false; }
    } guard(stepping);

    // Tweens made during this step are appended and wait for the next frame.
    const size_t count = tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Holds its own reference, since a callback may grow the vector and move its elements.
        auto tween = tweens[i];
        if (tween->nested || tween->phase != TweenState::Phase::Running || tween->bornInFrame >= frame) continue;
        if (tween->TargetGone()) {
            tween->Stop();
            continue;
        }
        tween->started = true;
        ShowAt(*tween, tween->elapsed + seconds);
    }

    // Also stops tweens whose target was destroyed during this step, so that they are released now
    // and not a frame later.
    std::erase_if(tweens, [](const std::shared_ptr<TweenState>& tween) {
        if (tween->nested) return true;
        if (tween->TargetGone() && tween->phase == TweenState::Phase::Running) tween->Stop();
        if (tween->phase == TweenState::Phase::Running) return false;
        tween->Release();
        return true;
    });
}

size_t Tweener::ActiveCount() const
{
    // The list's size would be too high, as finished and nested tweens remain in it until the
    // sweep.
    return static_cast<size_t>(std::count_if(tweens.begin(), tweens.end(), [](const auto& tween) {
        return !tween->nested && tween->IsRunning();
    }));
}

} // namespace Platform
