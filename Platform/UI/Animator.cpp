/*
 * Plays clips of timed segments on UI components. OnFrame takes at most one triggered transition,
 * advances the time, wraps it or moves on to the next state, and then Apply evaluates each track
 * and writes the value to the component it moves. The playback position is just current and time:
 * Enter, OnShown and SetEnabled reset them without writing to a component, which waits for the
 * next Apply.
 */
#include "Platform/UI/Animator.h"

#include "Platform/Scene/CloneMap.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

// t is not clamped, so an overshooting curve such as OutBack carries the value past b.
AnimatedValue Mix(const AnimatedValue& a, const AnimatedValue& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

const std::string& NoState()
{
    static const std::string none;
    return none;
}

} // namespace

AnimatedValue AnimationTrack::Evaluate(float time) const
{
    if (segments.empty()) return {};
    if (time <= segments.front().start) return segments.front().from;
    const AnimationSegment* active = &segments.front();
    for (const auto& s : segments)
        if (s.start <= time) active = &s;
    // With segments over 0..1 and 2..3, time 1.5 finds the first one active but over, so its end
    // value holds. The duration test also keeps the division below from dividing by zero.
    if (active->duration <= 0 || time >= active->start + active->duration) return active->to;
    float t = (time - active->start) / active->duration;
    return Mix(active->from, active->to, Platform::Evaluate(active->ease, t));
}

AnimationClip& AnimationClip::Tween(AnimatedProperty property, AnimatedValue from, AnimatedValue to, float start,
                                    float duration, Ease ease, SceneObject* target)
{
    AnimationTrack* track = nullptr;
    for (auto& t : tracks)
        if (t.property == property && t.target == target) track = &t;
    if (!track) {
        // Growing tracks may move the existing ones, so a pointer to a track must not be kept
        // across calls.
        track = &tracks.emplace_back();
        track->property = property;
        track->target = target;
    }
    track->segments.push_back({start, duration, from, to, ease});
    // Evaluate and its use of the first segment rely on this order. Being stable, the sort keeps
    // equal starts in the order added, and Evaluate then picks the one added last.
    std::stable_sort(track->segments.begin(), track->segments.end(),
                     [](const AnimationSegment& a, const AnimationSegment& b) { return a.start < b.start; });
    return *this;
}

float AnimationClip::Length() const
{
    float length = 0;
    for (const auto& track : tracks)
        for (const auto& s : track.segments) length = std::max(length, s.start + std::max(0.0f, s.duration));
    return length;
}

void Animator::SetEnabled(bool on)
{
    // Switching on an animator that is already on must not restart its clip.
    if (on == enabled) return;
    enabled = on;
    if (on && !states.empty()) {
        current = 0;
        time = 0;
    }
}

void Animator::AddState(AnimationClip clip) { states.push_back(std::move(clip)); }

void Animator::AddTransition(const std::string& trigger, const std::string& state) { transitions.push_back({trigger, state}); }

void Animator::Play(const std::string& state)
{
    Enter(state);
    if (const AnimationClip* clip = Current()) Apply(*clip, time);
}

const std::string& Animator::CurrentState() const
{
    const AnimationClip* clip = Current();
    return clip ? clip->name : NoState();
}

// Points into states, so adding a state can leave the result dangling.
const AnimationClip* Animator::Current() const { return current < states.size() ? &states[current] : nullptr; }

// The first state with this name wins; an unknown name leaves both the state and its time
// unchanged.
void Animator::Enter(const std::string& state)
{
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) {
            current = i;
            time = 0;
            return;
        }
}

void Animator::RemapLinks(const CloneMap& map)
{
    for (auto& clip : states)
        for (auto& track : clip.tracks) map.Remap(track.target);
}

void Animator::OnShown()
{
    // Shown again, it starts over, as when switched on.
    current = 0;
    time = 0;
}

void Animator::OnFrame(float frameSeconds)
{
    if (!enabled || states.empty()) return;
    // The earliest added transition whose trigger is set wins; other triggers stay set for later
    // frames.
    for (const auto& transition : transitions)
        if (triggers.contains(transition.trigger)) {
            triggers.erase(transition.trigger);
            Enter(transition.state);
            // The new state shows its first values in this frame.
            frameSeconds = 0;
            break;
        }
    const AnimationClip* clip = Current();
    if (!clip) return;
    time += frameSeconds * Speed;
    float length = clip->Length();
    if (clip->loop && length > 0) {
        // Keeps the remainder, so the loop does not drift: with length 2, time 2.5 becomes 0.5.
        time = std::fmod(time, length);
    } else if (time >= length && !clip->nextState.empty()) {
        // The old clip's end values are written first, because the next state may not move the
        // same properties. Enter then drops the time beyond the end.
        Apply(*clip, length);
        Enter(clip->nextState);
        clip = Current();
    }
    Apply(*clip, time);
}

// A track whose object lacks the matching component is passed over, and the other tracks still
// apply.
void Animator::Apply(const AnimationClip& clip, float at)
{
    for (const auto& track : clip.tracks) {
        SceneObject& object = track.target ? *track.target : Object();
        AnimatedValue v = track.Evaluate(at);
        switch (track.property) {
        case AnimatedProperty::Scale:
            if (auto* rect = object.GetComponent<RectTransform>()) rect->LocalScale = {v.x, v.y, v.z};
            break;
        case AnimatedProperty::AnchoredPosition:
            if (auto* rect = object.GetComponent<RectTransform>()) rect->AnchoredPosition = {v.x, v.y};
            break;
        case AnimatedProperty::Size:
            if (auto* rect = object.GetComponent<RectTransform>()) rect->SetSize({v.x, v.y});
            break;
        case AnimatedProperty::Color:
            if (auto* graphic = object.GetComponent<Graphic>()) graphic->Color = {v.x, v.y, v.z, v.w};
            break;
        case AnimatedProperty::Opacity:
            if (auto* group = object.GetComponent<CanvasGroup>())
                group->Alpha = v.x;
            else if (auto* graphic = object.GetComponent<Graphic>())
                graphic->Color.a = v.x;
            break;
        }
    }
}

} // namespace Platform::UI
