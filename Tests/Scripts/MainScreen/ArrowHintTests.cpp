/*
 * Checks when the paging hint chooses between its animated and its static trigger. The choice
 * depends on the user record, which the game controller has only after its object is activated, so
 * the hint polls until then. The tests control both objects through SetActive and read the
 * triggers from a disabled animator.
 */
#include "Platform/UI/Animator.h"
#include "Scripts/GameController.h"
#include "Scripts/MainScreen/PagingAnimation.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

using namespace Tandorel;

namespace {

class ArrowHint : public ::testing::Test, public TestSupport::GameFixture {
protected:
    ArrowHint()
    {
        WriteStartUpContent();
        auto& root = scene->Root();
        controllerObject = &root.CreateChild("Game");
        controllerObject->SetActive(false); // not started up yet: no user record
        controller = &controllerObject->AddComponent<GameController>();
        hintObject = &root.CreateChild("Hint");
        // Kept inactive until the animator and controller references are set, because showing the
        // object is what starts the hint.
        hintObject->SetActive(false);
        animator = &hintObject->AddComponent<Platform::UI::Animator>();
        hint = &hintObject->AddComponent<PagingAnimation>();
        hint->animator = animator;
        hint->gameController = controller;
    }

    bool Animated() const { return animator->IsTriggerSet(PagingAnimation::AnimateTrigger); }
    bool Still() const { return animator->IsTriggerSet(PagingAnimation::StaticTrigger); }

    Platform::SceneObject* controllerObject = nullptr;
    GameController* controller = nullptr;
    Platform::SceneObject* hintObject = nullptr;
    Platform::UI::Animator* animator = nullptr;
    PagingAnimation* hint = nullptr;
};

} // namespace

TEST_F(ArrowHint, WaitsForTheUserRecordThenNudgesWhileOnboardingIsUnfinished)
{
    animator->SetEnabled(false); // the triggers stay set where the test can see them
    hintObject->SetActive(true);
    // Half a second without a user record: the hint must still be waiting and have set neither
    // trigger.
    RunFor(0.5);
    EXPECT_FALSE(Animated());
    EXPECT_FALSE(Still());

    controllerObject->SetActive(true); // start-up: a first run, onboarding unfinished
    ASSERT_TRUE(controller->IsLoaded());
    // The waiting hint notices the record on its next poll, so a little time has to pass here.
    RunFor(0.1);
    EXPECT_TRUE(Animated());
    EXPECT_FALSE(Still());

    controller->FinishOnboarding();
    // The choice is made once per showing, so the hint has to be hidden and shown again to pick up
    // the finished onboarding.
    hintObject->SetActive(false);
    hintObject->SetActive(true);
    EXPECT_TRUE(Still()) << "with the user record loaded the choice is made at once";
    EXPECT_FALSE(Animated()) << "the other trigger is reset";
}

TEST_F(ArrowHint, HidingTheHintEndsTheWaitOfThatShowing)
{
    animator->SetEnabled(false);
    hintObject->SetActive(true);
    RunFor(0.3);
    hintObject->SetActive(false);
    // The record becomes available only after the hint was hidden; a wait that had survived would
    // now set the animated trigger.
    controllerObject->SetActive(true);
    RunFor(0.5);
    EXPECT_FALSE(Animated()) << "the hidden hint stopped polling";
}
