/*
 * Drives pointer input through a UI canvas and checks which elements react, in what order, and
 * what polling reports. A test builds panels, scripts a gesture with Down, Move and Up, runs
 * Frame, and then reads an event log or a click counter. Other checks ask the router's Raycast
 * directly for the element under a point. The two use different vertical directions: gestures
 * count y down from the top of the canvas, while Raycast and the positions in event data count it
 * up from the bottom.
 */
#include "Tests/Platform/UI/UiFixture.h"

#include "Platform/Input/EventTrigger.h"
#include "Platform/Input/ModalScope.h"
#include "Platform/Input/PointerRouter.h"
#include "Platform/Scene/Component.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Label.h"

#include <cmath>
#include <sstream>

using namespace Platform;
using namespace Platform::Input;
using namespace Platform::UI;

namespace {

// Rounds to whole units so that positions can be compared as text: {100.4, 1819.6} becomes
// "100,1820".
std::string Round(Vec2 v)
{
    std::ostringstream out;
    out << std::lround(v.x) << "," << std::lround(v.y);
    return out.str();
}

// Polls the pointer every frame, as the word selection's release poll does.
class Poller final : public ComponentOf<Poller> {
public:
    // Keeps the address of the log, not a copy, so the vector must outlive every frame that runs
    // this component.
    explicit Poller(std::vector<std::string>& log) : log(&log) {}
    void OnFrame(float) override
    {
        log->push_back(std::string("frame: mouse ") + (LeftMouseButtonPressed() ? "down" : "up") + ", touch " +
                       (AnyTouchInProgress() ? "yes" : "no"));
    }
    std::vector<std::string>* log;
};

// Adds one event log to the UI fixture. Handlers write to it in the order they are called and
// tests drain it between steps, so an expectation covers what happened since the previous TakeLog.
class PointerRouting : public TandorelTests::UiFixture {
protected:
    // A letter cell: an image with an event hub that logs pointer up, drag begun, pointer
    // entered and drag ended, as the letter grid binds its cells.
    SceneObject& Cell(const std::string& name, Vec2 canvasCentre)
    {
        // The anchor {0, 1} is the top left corner and offsets grow upwards, so a centre given as
        // 100 down from the top needs the offset -100.
        auto& cell = Panel(Root(), name, {0, 1}, {canvasCentre.x, -canvasCentre.y}, {100, 100});
        auto& trigger = cell.AddComponent<EventTrigger>();
        // The handlers run after this method has returned, so name and kind are captured by value;
        // the log is reached through the fixture itself.
        for (auto kind : {PointerEventKind::PointerUp, PointerEventKind::BeginDrag, PointerEventKind::PointerEnter,
                          PointerEventKind::EndDrag})
            trigger.Add(kind, [this, name, kind](PointerEventData& data) {
                // A finished drag also logs both ends of the gesture. Their y counts from the
                // bottom of the 1920 high canvas, so a press 100 below the top is logged as 1820.
                std::string line = name + ": " + PointerEventKindName(kind);
                if (kind == PointerEventKind::EndDrag)
                    line += " from " + Round(data.pressPosition) + " to " + Round(data.position);
                log.push_back(line);
            });
        return cell;
    }

    // Leaves an empty log behind, so the same lines are not seen by two expectations.
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::string> log;
};

} // namespace

TEST_F(PointerRouting, PointerUpGoesToThePressedCellWhereverReleased)
{
    Cell("A", {100, 100});
    Cell("B", {300, 100});
    Down({100, 100});
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A: PointerEnter"}));
    Move({105, 100}); // within the drag threshold: no drag yet
    Frame();
    EXPECT_TRUE(TakeLog().empty());
    // 20 units from the press is far enough to start A's drag. The pointer then enters B, but the
    // release still belongs to A, and its PointerUp comes before its EndDrag.
    Move({120, 100});
    Move({300, 100});
    Up({300, 100});
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "A: BeginDrag",
                             "B: PointerEnter",
                             "A: PointerUp",
                             "A: EndDrag from 100,1820 to 300,1820",
                         }));
}

TEST_F(PointerRouting, DragBeginsOnlyPastTheThreshold)
{
    Cell("A", {500, 500});
    struct Case {
        float distance;
        bool drags;
    };
    for (Case c : {Case{0, false}, Case{9.9f, false}, Case{10, true}, Case{30, true}}) {
        Down({500, 500});
        // The factors 0.6 and 0.8 form a 3-4-5 triangle, so the pointer travels exactly c.distance
        // in a slanted direction: 10 becomes 6 across and 8 down. Neither axis alone reaches 10,
        // so the threshold applies to the straight distance, and reaching it is enough.
        Move({500 + c.distance * 0.6f, 500 + c.distance * 0.8f});
        Up({500, 500});
        Frame();
        auto lines = TakeLog();
        bool dragged = std::find(lines.begin(), lines.end(), "A: BeginDrag") != lines.end();
        EXPECT_EQ(dragged, c.drags) << c.distance;
        // The release is back at the press point, yet a drag that has begun still ends as a drag.
        // Its EndDrag is the last line; without a drag the last line is PointerUp.
        EXPECT_EQ(lines.back(), c.drags ? "A: EndDrag from 500,1420 to 500,1420" : "A: PointerUp") << c.distance;
    }
}

TEST_F(PointerRouting, InputComesBeforeTheFrameCallbacksOfTheSameFrame)
{
    Cell("A", {100, 100});
    // The poller shares the cell's log, so the order between input events and frame callbacks
    // shows up in one list.
    Root().CreateChild("Poller").AddComponent<Poller>(log);
    Down({100, 100});
    Frame();
    Move({140, 100});
    Up({140, 100});
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "A: PointerEnter",
                             "frame: mouse down, touch no",
                             "A: BeginDrag",
                             "A: PointerUp",
                             "A: EndDrag from 100,1820 to 140,1820",
                             "frame: mouse up, touch no",
                         }));
}

TEST_F(PointerRouting, PollingTellsTouchesFromTheMouse)
{
    auto& router = canvas_().Router();
    // The extra argument is a finger number; Down and Up without it stand for the mouse.
    Down({10, 10}, 1);
    Frame();
    EXPECT_TRUE(router.AnyTouchInProgress());
    EXPECT_FALSE(router.LeftMouseButtonPressed());
    Down({20, 20}, 2);
    // The first finger lifts after the second has landed, so touches have to be tracked per finger
    // and not by the latest event.
    Up({10, 10}, 1);
    Frame();
    EXPECT_TRUE(router.AnyTouchInProgress()) << "the second finger is still down";
    Up({20, 20}, 2);
    Down({30, 30});
    Frame();
    EXPECT_FALSE(router.AnyTouchInProgress());
    EXPECT_TRUE(router.LeftMouseButtonPressed());
    EXPECT_TRUE(Input::LeftMouseButtonPressed()) << "the game's polling reads the current router";
    Up({30, 30});
    Frame();
    EXPECT_FALSE(router.LeftMouseButtonPressed());
}

TEST_F(PointerRouting, HitsTheTopmostTargetThatIsShownAndUnclipped)
{
    auto& router = canvas_().Router();
    auto& below = Panel(Root(), "Below", {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& above = Panel(Root(), "Above", {0.5f, 0.5f}, {0, 0}, {200, 200});
    // The middle of the 1080 by 1920 canvas, where both panels overlap and the later sibling wins.
    const Vec2 centre{540, 960};
    EXPECT_EQ(router.Raycast(centre), &above);
    // 150 to the right lies inside Below, which reaches 200 from the centre, but outside Above,
    // which reaches 100.
    EXPECT_EQ(router.Raycast({540 + 150, 960}), &below);
    EXPECT_EQ(router.Raycast({10, 10}), nullptr);

    // Three independent ways to let the ray through to Below follow. The first two are undone
    // before the next is tried, so each check has a single cause.
    above.GetComponent<Image>()->RaycastTarget = false;
    EXPECT_EQ(router.Raycast(centre), &below);
    above.GetComponent<Image>()->RaycastTarget = true;
    above.SetActive(false);
    EXPECT_EQ(router.Raycast(centre), &below);
    above.SetActive(true);
    above.AddComponent<CanvasGroup>().BlocksRaycasts = false;
    EXPECT_EQ(router.Raycast(centre), &below);

    // A child is hit only inside its masked parent.
    auto& viewport = Box(Root(), "Viewport", {0.5f, 0.5f}, {0, -500}, {200, 200});
    viewport.AddComponent<RectMask>();
    // The row spans x from 240 to 840 but its masked viewport only 440 to 640. A point at 790 is
    // therefore on the row and still hits nothing.
    auto& row = Panel(viewport, "Row", {0.5f, 0.5f}, {0, 0}, {600, 100});
    EXPECT_EQ(router.Raycast({540, 460}), &row);
    EXPECT_EQ(router.Raycast({540 + 250, 460}), nullptr) << "outside the viewport";

    // A scaled element is hit where it is drawn.
    auto& scaled = Panel(Root(), "Scaled", {0, 0}, {100, 100}, {100, 100});
    scaled.GetComponent<RectTransform>()->LocalScale = {0.5f, 0.5f, 1};
    EXPECT_EQ(router.Raycast({100 + 20, 100}), &scaled);
    EXPECT_EQ(router.Raycast({100 + 60, 100}), nullptr) << "beyond the scaled half";
}

TEST_F(PointerRouting, AModalPopupTrapsWhatLiesBelowIt)
{
    Cell("Below", {540, 300});
    auto& popup = Panel(Root(), "Popup", {0.5f, 0.5f}, {0, 0}, {600, 600});
    popup.AddComponent<ModalScope>();
    auto& button = Panel(popup, "Ok", {0.5f, 0.5f}, {0, 0}, {200, 100});
    int clicks = 0;
    button.AddComponent<Button>().OnClick.AddListener([&] { ++clicks; });
    // The popup covers y from 660 to 1260, so this press at 300 is well outside its rectangle. The
    // cell stays silent all the same: the scope blocks what lies below it over the whole canvas,
    // not just where the popup is drawn.
    Down({540, 300});
    Up({540, 300});
    Down({540, 960});
    Up({540, 960});
    Frame();
    EXPECT_TRUE(TakeLog().empty()) << "the cell below the popup heard nothing";
    EXPECT_EQ(clicks, 1);
    // Hiding the popup is enough to lift the block; the cell reacts to the very next press.
    popup.SetActive(false);
    Down({540, 300});
    Up({540, 300});
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"Below: PointerEnter", "Below: PointerUp"}));
}

TEST_F(PointerRouting, ClicksOnlyWhenReleasedOverThePressedButton)
{
    auto& object = Panel(Root(), "Button", {0.5f, 0.5f}, {0, 0}, {300, 120});
    auto& button = object.AddComponent<Button>();
    int clicks = 0;
    button.OnClick.AddListener([&] { ++clicks; });
    Down({540, 960});
    Up({540, 960});
    Frame();
    EXPECT_EQ(clicks, 1);
    Down({540, 960});
    // The button spans x from 390 to 690, so 900 is off it. Press and release must both be on the
    // button for a click.
    Move({900, 960});
    Up({900, 960});
    Frame();
    EXPECT_EQ(clicks, 1) << "released outside";
    Down({900, 960});
    Move({540, 960});
    Up({540, 960});
    Frame();
    EXPECT_EQ(clicks, 1) << "pressed outside";
    button.Interactable = false;
    Down({540, 960});
    Up({540, 960});
    Frame();
    EXPECT_EQ(clicks, 1) << "not interactable";
    button.Interactable = true;
    object.AddComponent<CanvasGroup>().Interactable = false;
    // Calling Click directly obeys the group as well, although the button's own flag is true
    // again.
    button.Click();
    EXPECT_EQ(clicks, 1) << "a group above switched interaction off";
}

TEST_F(PointerRouting, ADragOfTheParentTakesThePressAwayFromAButton)
{
    auto& list = Panel(Root(), "List", {0.5f, 0.5f}, {0, 0}, {800, 800});
    std::vector<std::string> drags;
    list.AddComponent<EventTrigger>().Add(PointerEventKind::BeginDrag, [&](PointerEventData&) { drags.push_back("list drags"); });
    // The row has a click handler but none for dragging, so the drag goes to the list above it.
    auto& row = Panel(list, "Row", {0.5f, 0.5f}, {0, 0}, {600, 100});
    int clicks = 0;
    auto& button = row.AddComponent<Button>();
    button.OnClick.AddListener([&] { ++clicks; });
    Down({540, 960});
    // Moving 60 units starts the list's drag. Returning to the row before the release does not
    // bring the click back.
    Move({540, 900});
    Move({540, 960});
    Up({540, 960});
    Frame();
    EXPECT_EQ(drags, (std::vector<std::string>{"list drags"}));
    EXPECT_EQ(clicks, 0) << "the press became the list's drag";
}

TEST_F(PointerRouting, HandlersMayRebindOrDestroyTheirOwnElement)
{
    auto& cell = Cell("A", {100, 100});
    auto* trigger = cell.GetComponent<EventTrigger>();
    // On pointer up the hub is emptied and filled anew, as the grid rebinds its cells.
    trigger->Add(PointerEventKind::PointerUp, [&](PointerEventData&) {
        // This empties the handler list while one of its own handlers is running, so dispatch must
        // survive losing the closure it is in. The handler added next must not run for the same
        // event: the first log has no "rebound" line.
        trigger->Triggers.clear();
        trigger->Add(PointerEventKind::PointerUp, [&](PointerEventData&) { log.push_back("A: rebound up"); });
    });
    Down({100, 100});
    Up({100, 100});
    Frame();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A: PointerEnter", "A: PointerUp"}));
    Down({100, 100});
    Up({100, 100});
    Frame();
    // Clearing removed the cell's original handlers too, which is why just the new one is heard.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A: rebound up"}));

    auto& doomed = Panel(Root(), "Doomed", {0.5f, 0.5f}, {0, 0}, {200, 200});
    doomed.AddComponent<Button>().OnClick.AddListener([&] { doomed.DestroyNow(); });
    Down({540, 960});
    Up({540, 960});
    // The first click destroyed the button, so this second press falls on an empty place and must
    // not reach the old element through a remembered target.
    Down({540, 960});
    Up({540, 960});
    Frame();
    EXPECT_EQ(canvas_().Router().Raycast({540, 960}), nullptr);
}
