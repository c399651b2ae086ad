/*
 * Drives a scroll view with queued finger and wheel input and checks where its content ends up,
 * for clamped, elastic, switched-off and inertial scrolling. Input takes effect only when a frame
 * is stepped, so the helpers alternate the two, and a test that moves the content itself needs a
 * Frame before the bounds apply. Each test starts from the clamped, inertia-free view made in
 * SetUp and changes only the settings it is about.
 */
#include "UiFixture.h"

#include "Platform/Input/EventTrigger.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ScrollRect.h"

using namespace Platform;
using namespace Platform::UI;

namespace {

// A list 2000 units long in a 400 x 600 viewport centred on the canvas: the content hangs from
// the viewport's top edge, so AnchoredPosition.y runs from 0 (top rows shown) to 1400 (the end).
class Scrolling : public TandorelTests::UiFixture {
protected:
    void SetUp() override
    {
        auto& view = Panel(Root(), "Scroll", {0.5f, 0.5f}, {0, 0}, {400, 600});
        view.AddComponent<RectMask>();
        auto& content = view.CreateChild("Content");
        auto& rect = content.AddComponent<RectTransform>();
        rect.AnchorMin = {0, 1};
        rect.AnchorMax = {1, 1};
        rect.Pivot = {0.5f, 1};
        rect.SizeDelta = {0, 2000};
        content.AddComponent<Image>();
        scroll = &view.AddComponent<ScrollRect>();
        scroll->Content = &rect;
        // Without inertia the content rests exactly where the finger leaves it, so drag distances
        // can be compared as exact numbers; the fling test turns it back on.
        scroll->Inertia = false;
        scroll->Movement = ScrollRect::MovementType::Clamped;
        Frame();
    }

    float Y() const { return scroll->Content->AnchoredPosition.y; }

    // A finger pressed at the viewport's centre moves `by` units up the screen (negative: down)
    // and lets go, one move per frame.
    void Drag(float by, int steps = 10, bool release = true)
    {
        Down({540, 960});
        Frame();
        // These first 10 units start the drag and don't count towards the scroll: Drag(300) moves
        // the finger 310 units, yet the content moves 300. Canvas y points down, so moving up the
        // screen subtracts.
        Move({540, 960 - (by > 0 ? 10.0f : -10.0f)}); // the drag begins here
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Move({540, 960 - (by > 0 ? 10.0f : -10.0f) - by * i / steps});
            Frame();
        }
        if (release) {
            Up({540, 960 - (by > 0 ? 10.0f : -10.0f) - by});
            Frame();
        }
    }

    ScrollRect* scroll = nullptr;
};

} // namespace

TEST_F(Scrolling, ADragMovesTheContentWithTheFinger)
{
    Drag(300);
    EXPECT_FLOAT_EQ(Y(), 300);
    Drag(-100);
    EXPECT_FLOAT_EQ(Y(), 200);
    EXPECT_FALSE(scroll->IsDragging());
}

TEST_F(Scrolling, ClampedContentStopsAtBothEnds)
{
    Drag(-300);
    EXPECT_FLOAT_EQ(Y(), 0) << "nothing above the first row";
    // The drag asks for far more than there is; the content stops at 2000 - 600 = 1400. The
    // normalized position runs the opposite way, 1 at the top and 0 at the end, so 0.5 gives 700.
    Drag(5000, 20);
    EXPECT_FLOAT_EQ(Y(), 1400) << "the last row stops at the bottom edge";
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_FLOAT_EQ(Y(), 0);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(Y(), 700);
    // Code moving the content past an end is brought back after the frame's layout.
    scroll->Content->AnchoredPosition.y = -250;
    Frame();
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(Scrolling, ElasticContentStretchesPastAnEndAndSpringsBack)
{
    scroll->Movement = ScrollRect::MovementType::Elastic;
    Drag(-300, 10, false);
    EXPECT_LT(Y(), 0);
    EXPECT_GT(Y(), -300) << "pulled past the end, the content follows less than the finger";
    // The finger is still down from the unreleased drag, so it is lifted where that ended: 960 +
    // 10 + 300. The spring then gets one second to settle.
    Up({540, 1270});
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Y(), 0, 0.01f);
}

TEST_F(Scrolling, SwitchedOffTheUserCannotScrollAndCodeMayPlaceTheContentAnywhere)
{
    std::vector<std::string> parentDrags;
    auto& outer = Root().CreateChild("Outer");
    outer.AddComponent<RectTransform>().Stretch();
    // The view moves under an object that listens for drags, so a drag the view does not take has
    // somewhere to go and can be counted.
    scroll->Object().SetParent(outer);
    outer.AddComponent<Input::EventTrigger>().Add(Input::PointerEventKind::BeginDrag,
                                                  [&](Input::PointerEventData&) { parentDrags.push_back("outer"); });
    scroll->Enabled = false;
    Drag(300);
    EXPECT_FLOAT_EQ(Y(), 0);
    EXPECT_EQ(parentDrags.size(), 1u) << "the drag went to what lies below";
    scroll->Content->AnchoredPosition.y = -500;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(Y(), -500) << "no bounds while switched off";
    scroll->Enabled = true;
    Frame();
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(Scrolling, TheWheelScrollsAndAReleasedFlingSlowsDown)
{
    canvas_().Router().Enqueue(Input::WheelInput{{540, 960}, {0, -2}}); // two lines towards the player
    Frame();
    EXPECT_FLOAT_EQ(Y(), 2 * scroll->ScrollSensitivity);
    canvas_().Router().Enqueue(Input::WheelInput{{540, 960}, {0, 5}});
    Frame();
    EXPECT_FLOAT_EQ(Y(), 0) << "clamped at the top";
    // The viewport covers 340 to 740 across and 660 to 1260 down in canvas units, so this point
    // misses it.
    canvas_().Router().Enqueue(Input::WheelInput{{100, 100}, {0, -2}});
    Frame();
    EXPECT_FLOAT_EQ(Y(), 0) << "the wheel outside the view does nothing";

    scroll->Inertia = true;
    // Four steps of 100 a frame give the content speed at release, and stopping near 400 leaves
    // room to coast before the end at 1400.
    Drag(400, 4);
    float released = Y();
    EXPECT_GT(scroll->Velocity.y, 0);
    Frame();
    float next = Y();
    EXPECT_GT(next, released) << "it keeps moving";
    for (int i = 0; i < 600; ++i) Frame();
    EXPECT_FLOAT_EQ(scroll->Velocity.y, 0) << "and comes to rest";
    EXPECT_LE(Y(), 1400);
}
