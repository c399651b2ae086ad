#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Task.h"

namespace Platform::UI {
class Animator;
}

namespace Tandorel {

class GameController;

// The carousel's small arrow hint: every time it is shown it waits (polling every 0.1 s)
// until a user record is loaded, then plays "smallarrow_anim" while onboarding is unfinished
// and "smallarrow_static" otherwise. Hiding the hint ends the wait of that showing.
class PagingAnimation : public Platform::ComponentOf<PagingAnimation> {
public:
    static constexpr const char* AnimateTrigger = "smallarrow_anim";
    static constexpr const char* StaticTrigger = "smallarrow_static";

    // Set in the scene.
    Platform::UI::Animator* animator = nullptr;
    GameController* gameController = nullptr;

protected:
    void OnShown() override;
    void OnHidden() override { ++showing; }

private:
    Platform::Task ChooseAnimation(int showingNumber);

    int showing = 0; // counts showings and hidings, so a wait knows when its showing is over
};

} // namespace Tandorel
