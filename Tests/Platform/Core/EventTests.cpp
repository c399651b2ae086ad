/*
 * Checks who is called by Event::Invoke, and in what order, as listeners are added and removed.
 * Scene listeners and code listeners are counted apart, and RemoveAllCodeListeners clears just the
 * second group. Handlers append to a local vector, which is compared after Invoke returns.
 */
#include "Platform/Core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform;

TEST(Event, CodeListenersGoWithoutTouchingTheScenesOnes)
{
    Event<> onClick;
    std::vector<std::string> calls;
    onClick.AddSceneListener([&] { calls.push_back("scene"); });
    onClick.AddListener([&] { calls.push_back("code 1"); });
    onClick.AddListener([&] { calls.push_back("code 2"); });
    onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "code 1", "code 2"}));
    onClick.RemoveAllCodeListeners();
    EXPECT_EQ(onClick.SceneListenerCount(), 1);
    EXPECT_EQ(onClick.CodeListenerCount(), 0);
    calls.clear();
    onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene"}));
    // Rebinding on every showing never stacks handlers.
    for (int showing = 0; showing < 3; ++showing) {
        onClick.RemoveAllCodeListeners();
        onClick.AddListener([&] { calls.push_back("bound"); });
    }
    calls.clear();
    onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"scene", "bound"}));
}

TEST(Event, ListenersChangingTheListWhileItRuns)
{
    Event<int> event;
    std::vector<std::string> calls;
    // Declared before the first handler because that handler captures it by reference; the real id
    // is stored below, before Invoke reads it.
    Event<int>::Id second = 0;
    event.AddListener([&](int n) {
        calls.push_back("first " + std::to_string(n));
        event.RemoveListener(second);             // not yet called: it is skipped
        event.AddListener([&](int) { calls.push_back("late"); }); // waits for the next Invoke
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    // The handler needs its own id, which exists only once AddListener has returned, hence the
    // separate declaration and capture by reference.
    Event<int>::Id self = 0;
    self = event.AddListener([&](int) {
        calls.push_back("removes itself");
        event.RemoveListener(self);
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "removes itself"}));
    calls.clear();
    // This run calls the "late" handler added during run 1. The first handler adds another one
    // now, which has to wait, so "late" appears once.
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));
}
