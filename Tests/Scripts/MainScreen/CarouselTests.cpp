/*
 * Checks the page carousel: the classification of swipes, the arrow buttons, the page label and
 * the logged directions. The fixture builds pages inside a swipe area and sends real pointer
 * events through the UI, so a drag passes from the card it began on to SwipePaging and from there
 * to Paging. Arrows and swipes meet in Paging, which switches the active page, the label and the
 * visible arrows together. Build has to run first in each fixture test, because it creates the
 * objects the other helpers use.
 */
#include "Platform/Log/Log.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"
#include "Scripts/MainScreen/Paging.h"
#include "Scripts/MainScreen/SwipePaging.h"
#include "Tests/Platform/UI/UiFixture.h"

#include <gtest/gtest.h>

using namespace Tandorel;
using Platform::Vec2;
using Platform::UI::Button;

TEST(SwipeDirection, ASwipeIsJudgedOnItsSidewaysDistanceAndClassifiedByItsLargerComponent)
{
    struct Case {
        Vec2 delta;
        bool swipe;
        DraggedDirection direction;
    };
    // The two functions are independent: IsSwipe looks at the sideways distance alone, from 50
    // units inclusive, while GetDragDirection gives an answer for short drags too. So (-49, 0) is
    // no swipe but still reads as Left.
    const Case cases[] = {
        {{-49, 0}, false, DraggedDirection::Left},
        {{-50, 0}, true, DraggedDirection::Left},
        {{50, 0}, true, DraggedDirection::Right},
        {{49.9f, 400}, false, DraggedDirection::Up},   // long and vertical: no swipe
        {{60, -60}, true, DraggedDirection::Down},     // a tie goes vertical
        {{-60, 60}, true, DraggedDirection::Up},
        {{80, 30}, true, DraggedDirection::Right},
        {{-300, -299}, true, DraggedDirection::Left},
        {{0, 0}, false, DraggedDirection::Down},       // no movement reads as down
        {{0.000001f, 0}, false, DraggedDirection::Down}, // too short to have a direction
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsSwipe(c.delta), c.swipe) << c.delta.x << ", " << c.delta.y;
        EXPECT_EQ(GetDragDirection(c.delta), c.direction) << c.delta.x << ", " << c.delta.y;
    }
}

namespace {

// A carousel of pages side by side with its arrows and label, over a swipe area that holds a
// button, routed as in the game.
class Carousel : public TandorelTests::UiFixture {
protected:
    void Build(int pageCount)
    {
        auto& holder = Root().CreateChild("Holder");
        // The holder stays inactive while the parts are put together, so that no component is
        // enabled before its references are set.
        holder.SetActive(false);
        holder.AddComponent<Platform::UI::RectTransform>().Stretch();
        area = &Panel(holder, "SwipeArea", {0.5f, 0.5f}, {0, 0}, {1000, 1000});
        swipe = &area->AddComponent<SwipePaging>();
        for (int i = 0; i < pageCount; ++i) {
            auto& page = Box(*area, "Page" + std::to_string(i + 1), {0.5f, 0.5f}, {0, 0}, {1000, 1000});
            // Only the first page starts active, which matches the hidden left arrow below and the
            // page number 1 the carousel starts from.
            page.SetActive(i == 0);
            pages.push_back(&page);
        }
        // The card lies in the centre of page 1, where Drag starts by default, so drags and taps
        // there both begin on a button.
        auto& cardObject = Panel(*pages[0], "Card", {0.5f, 0.5f}, {0, 0}, {300, 300});
        card = &cardObject.AddComponent<Button>();
        card->OnClick.AddSceneListener([this] { ++cardClicks; });
        auto& labelObject = Box(holder, "Label", {0.5f, 0}, {0, 100}, {300, 60});
        label = &labelObject.AddComponent<Platform::UI::Label>();
        label->Text = "set in the scene";
        left = &Panel(holder, "Left", {0, 0}, {100, 100}, {100, 100}).AddComponent<Button>();
        right = &Panel(holder, "Right", {1, 0}, {-100, 100}, {100, 100}).AddComponent<Button>();
        left->Object().SetActive(false);
        right->Object().SetActive(pageCount > 1);
        paging = &holder.AddComponent<Paging>();
        paging->leftButton = left;
        paging->rightButton = right;
        paging->text = label;
        paging->panels = pages;
        swipe->paging = paging;
        // Activation comes after the last reference is set; the frame after it lets the UI settle
        // before any pointer input.
        holder.SetActive(true);
        Frame();
    }

    // A drag across the middle of the area by `delta` (world units, y up), in several moves.
    void Drag(Vec2 delta, Vec2 from = {540, 960})
    {
        Down(C(from.x, from.y));
        Frame();
        // The drag moves in fifths with a frame after each: for a delta of -50 the pointer goes to
        // -10, -20, -30, -40 and -50. The release is at the same point as the last move, so the
        // total distance is exactly `delta`.
        for (int i = 1; i <= 5; ++i) {
            Move(C(from.x + delta.x * i / 5, from.y + delta.y * i / 5));
            Frame();
        }
        Up(C(from.x + delta.x, from.y + delta.y));
        Frame();
    }

    // Gives the number of the active page counted from 1, 0 if none is active, and -1 if several
    // are. Once it is -1 it stays so, since any further active page finds a value other than 0. A
    // comparison with a page number therefore also proves that the other pages are hidden.
    int Shown() const
    {
        int shown = 0;
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->ActiveSelf()) shown = shown ? -1 : static_cast<int>(i) + 1;
        return shown;
    }

    Platform::SceneObject* area = nullptr;
    SwipePaging* swipe = nullptr;
    Paging* paging = nullptr;
    std::vector<Platform::SceneObject*> pages;
    Button* card = nullptr;
    Button* left = nullptr;
    Button* right = nullptr;
    Platform::UI::Label* label = nullptr;
    int cardClicks = 0;
};

} // namespace

TEST_F(Carousel, ArrowsStepOnePageAtATimeAndStopAtTheEnds)
{
    Build(3);
    left->Click(); // hidden on the first page, but even a press does nothing there
    paging->GoBack();
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(label->Text, "set in the scene") << "a step that does nothing writes no label";

    right->Click();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(label->Text, "2 of 3");
    EXPECT_TRUE(left->Object().ActiveSelf());
    EXPECT_TRUE(right->Object().ActiveSelf());
    right->Click();
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(label->Text, "3 of 3");
    EXPECT_FALSE(right->Object().ActiveSelf());
    EXPECT_TRUE(left->Object().ActiveSelf());
    // Called directly because the right arrow is hidden now; the limit has to hold in Paging
    // itself, not just through the hidden button.
    paging->GoForward();
    EXPECT_EQ(Shown(), 3);
    EXPECT_EQ(paging->CurrentPage(), 3);

    left->Click();
    EXPECT_EQ(Shown(), 2);
    EXPECT_EQ(label->Text, "2 of 3");
    EXPECT_TRUE(left->Object().ActiveSelf());
    EXPECT_TRUE(right->Object().ActiveSelf());
    left->Click();
    EXPECT_EQ(label->Text, "1 of 3");
    EXPECT_FALSE(left->Object().ActiveSelf());
}

TEST_F(Carousel, ShowingTheCarouselAgainKeepsItsPageAndOneHandlerPerArrow)
{
    Build(3);
    right->Click();
    auto& holder = paging->Object();
    // Each round disables and enables the carousel. If a listener were added on every showing
    // without being removed, one press would later step several pages.
    for (int i = 0; i < 3; ++i) {
        holder.SetActive(false);
        holder.SetActive(true);
    }
    EXPECT_EQ(paging->CurrentPage(), 2);
    // Counting the listeners finds a duplicate even where the page limit would hide its effect:
    // from page 2 of 3 a double step would also end on page 3.
    EXPECT_EQ(right->OnClick.CodeListenerCount(), 1);
    EXPECT_EQ(left->OnClick.CodeListenerCount(), 1);
    right->Click();
    EXPECT_EQ(paging->CurrentPage(), 3) << "one press, one page";
}

TEST_F(Carousel, SwipesPageByTheirSidewaysDistanceAndNeverPressWhatTheyBeganOn)
{
    Build(3);
    // The drags build on each other: the page reached by one is the starting point of the next, so
    // their order matters.
    Drag({-49, 0});
    EXPECT_EQ(Shown(), 1) << "49 units is too short";
    Drag({-50, 0});
    EXPECT_EQ(Shown(), 2) << "a finger moving left goes forward";
    Drag({60, -60});
    EXPECT_EQ(Shown(), 2) << "a tie is vertical";
    Drag({30, 400});
    EXPECT_EQ(Shown(), 2) << "a long vertical drag is no swipe";
    Drag({80, 30});
    EXPECT_EQ(Shown(), 1) << "a finger moving right goes back";
    Drag({300, 0});
    EXPECT_EQ(Shown(), 1) << "nothing before the first page";
    // Page 1 with the card was showing for some of these drags, including those of 49 and 50
    // units, and even the one too short to turn the page must not click.
    EXPECT_EQ(cardClicks, 0) << "every drag began on the card and none pressed it";

    Down(C(540, 960));
    Frame();
    Up(C(540, 960));
    Frame();
    EXPECT_EQ(cardClicks, 1) << "a tap on the card still presses it";
}

TEST_F(Carousel, WithOnePageNeitherArrowNorSwipeChangesAnything)
{
    // With a single page both ends coincide, so steps in either direction are refused and the
    // label keeps its text from the scene.
    Build(1);
    EXPECT_FALSE(right->Object().ActiveSelf());
    paging->GoForward();
    paging->GoBack();
    Drag({-200, 0});
    Drag({200, 0});
    EXPECT_EQ(Shown(), 1);
    EXPECT_EQ(label->Text, "set in the scene");
}

TEST_F(Carousel, TheDirectionOfASwipeIsLogged)
{
    Build(2);
    // The capture starts after Build, so the lines checked below come from the drags alone.
    Platform::Log::Capture log;
    Drag({-49, 0});
    EXPECT_TRUE(log.Lines().empty()) << "a short drag is not classified";
    Drag({-120, 10});
    // A vertical drag is logged as well, provided it covers 50 units sideways: 60 is enough, and
    // the larger -90 makes it Down.
    Drag({60, -90});
    auto lines = log.Infos();
    // This has to be an ASSERT, since the lines below index into the list.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Left");
    EXPECT_EQ(lines[1], "Down");
}
