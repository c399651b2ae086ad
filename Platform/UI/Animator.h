#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/UI/AnimationClip.h"

#include <set>
#include <string>
#include <vector>

namespace Platform::UI {

// An animation controller: named states, each playing a clip, and named triggers that move it
// to another state. Stepped in the frame callbacks.
//
//  - Enabled: switched off, the animator neither moves nor applies anything, and what it moved
//    stays as it was; switched on again it starts over in its first state.
//  - Speed multiplies the time: 0 freezes the clip where it is, 1 plays it.
//  - SetTrigger marks a trigger; in the next frame a transition on it (from any state) starts
//    its state from the beginning and the trigger is used up. ResetTrigger clears it unused.
class Animator final : public ComponentOf<Animator> {
public:
    float Speed = 1;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);

    // The first state added is the one the animator starts in.
    void AddState(AnimationClip clip);
    // From any state, `trigger` moves to `state`.
    void AddTransition(const std::string& trigger, const std::string& state);

    void SetTrigger(const std::string& trigger) { triggers.insert(trigger); }
    void ResetTrigger(const std::string& trigger) { triggers.erase(trigger); }
    bool IsTriggerSet(const std::string& trigger) const { return triggers.contains(trigger); }

    // Starts a state at once, from its beginning.
    void Play(const std::string& state);
    const std::string& CurrentState() const;
    // Seconds into the current state's clip (counted with the speed).
    float StateTime() const { return time; }

    // Takes part in cloned templates; links inside the template move to the copy.
    std::unique_ptr<Component> Clone() const override { return CopyOf(*this); }
    void RemapLinks(const CloneMap& map) override;

protected:
    void OnShown() override;
    void OnFrame(float frameSeconds) override;

private:
    struct Transition {
        std::string trigger;
        std::string state;
    };

    const AnimationClip* Current() const;
    void Apply(const AnimationClip& clip, float at);
    void Enter(const std::string& state);

    std::vector<AnimationClip> states;
    std::vector<Transition> transitions;
    std::set<std::string> triggers;
    size_t current = 0;
    float time = 0;
    bool enabled = true;
};

} // namespace Platform::UI
