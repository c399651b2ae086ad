#include "UiFixture.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Event.h"

using namespace Platform;
using namespace Platform::UI;

namespace {
class Buttons : public TandorelTests::UiFixture {};
} // namespace

TEST(UIEvent, CodeListenersGoWithoutTouchingTheScenesOnes)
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

TEST(UIEvent, ListenersChangingTheListWhileItRuns)
{
    Event<int> event;
    std::vector<std::string> calls;
    Event<int>::Id second = 0;
    event.AddListener([&](int n) {
        calls.push_back("first " + std::to_string(n));
        event.RemoveListener(second);             // not yet called: it is skipped
        event.AddListener([&](int) { calls.push_back("late"); }); // waits for the next Invoke
    });
    second = event.AddListener([&](int) { calls.push_back("second"); });
    Event<int>::Id self = 0;
    self = event.AddListener([&](int) {
        calls.push_back("removes itself");
        event.RemoveListener(self);
    });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "removes itself"}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "late"}));
}

TEST_F(Buttons, ShowsItsStateOnItsTargetWithoutChangingItsColour)
{
    auto& object = Panel(Root(), "Button", {0.5f, 0.5f}, {0, 0}, {300, 120});
    auto* image = object.GetComponent<Image>();
    image->Color = {0.2f, 0.6f, 0.4f, 1};
    auto& button = object.AddComponent<Button>();
    Frame();
    EXPECT_EQ(image->Tint, button.Colors.Normal);
    Down({540, 960});
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(image->Tint, button.Colors.Pressed);
    EXPECT_EQ(image->Color, (Color{0.2f, 0.6f, 0.4f, 1})) << "code reading the colour sees its own";
    Up({540, 960});
    button.Interactable = false;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(image->Tint, button.Colors.Disabled);
}
