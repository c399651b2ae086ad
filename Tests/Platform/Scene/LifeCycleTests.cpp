/*
 * Checks when scene components are created, shown, run per frame, hidden and destroyed, above all
 * when their own callbacks change the hierarchy. Recorder components append lines such as
 * "a:Shown" to a shared journal, and their hooks do the disturbing work. Tests act on the objects,
 * then compare the journal with the exact expected order. Most read it through Take, which also
 * checks the collected history against the general life-cycle rules; those that care about frame
 * lines read the journal directly.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Log/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Platform;
using TestSupport::LifeCycleFault;
using TestSupport::Recorder;
using TestSupport::SceneRig;
using TestSupport::WithoutFrames;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Fixture for the scene tests. Recorders hold on to the journal, so it has to be alive whenever
// one of them may still be called.
struct LifeCycle : ::testing::Test {
    // Before the scene: its destruction still writes to the journal.
    std::vector<std::string> journal;
    // Everything taken so far, so the life-cycle rules are checked across Take calls.
    std::vector<std::string> history;
    SceneRig rig;

    Recorder& Add(SceneObject& object, const std::string& tag) { return object.AddComponent<Recorder>(journal, tag); }
    std::vector<std::string> Take()
    {
        // Frame lines are dropped from the result, so tests may run frames without listing them.
        // The history below receives the unfiltered journal, because the rules are checked on the
        // full sequence.
        auto out = WithoutFrames(journal);
        history.insert(history.end(), journal.begin(), journal.end());
        EXPECT_EQ(LifeCycleFault(history), "");
        journal.clear();
        return out;
    }
};

TEST_F(LifeCycle, ComponentOnActiveObjectIsCreatedAndShownAtOnceThenHiddenShownAndDestroyed)
{
    auto& object = rig.Root().CreateChild("A");
    Add(object, "a");
    EXPECT_THAT(Take(), ElementsAre("a:Created", "a:Shown"));

    object.SetActive(false);
    // Setting the state it already has must do nothing, so a single Hidden is expected.
    object.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("a:Hidden"));
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:Shown"));

    object.DestroyNow();
    EXPECT_THAT(Take(), ElementsAre("a:Hidden", "a:Destroyed"));
}

TEST_F(LifeCycle, ActivationRunsDepthFirstParentBeforeChildrenAndSkipsInactiveBranches)
{
    auto& p = rig.Root().CreateChild("P");
    // Building the tree under an inactive parent keeps everything silent; the single activation
    // below then shows the whole order.
    p.SetActive(false);
    auto& a = p.CreateChild("A");
    auto& a1 = a.CreateChild("A1");
    auto& b = p.CreateChild("B");
    auto& off = p.CreateChild("Off");
    auto& offChild = off.CreateChild("OffChild");
    off.SetActive(false);
    Add(p, "p");
    Add(a, "a");
    Add(a1, "a1");
    Add(b, "b1");
    Add(b, "b2");
    Add(off, "off");
    Add(offChild, "offChild");
    EXPECT_THAT(Take(), IsEmpty());

    p.SetActive(true);
    // Each component is created and shown before the next one is touched, so a parent is already
    // shown when its child is created. Components of one object go in the order they were added,
    // b1 before b2.
    EXPECT_THAT(Take(), ElementsAre("p:Created", "p:Shown", "a:Created", "a:Shown", "a1:Created", "a1:Shown",
                                    "b1:Created", "b1:Shown", "b2:Created", "b2:Shown"));
    // The child's own flag stays on while an inactive ancestor keeps it inactive in the hierarchy;
    // the two answers must not be confused.
    EXPECT_FALSE(offChild.ActiveInHierarchy());
    EXPECT_TRUE(offChild.ActiveSelf());

    p.SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("p:Hidden", "a:Hidden", "a1:Hidden", "b1:Hidden", "b2:Hidden"));

    // A child activated under an inactive parent stays silent until the parent comes back.
    p.SetActive(true);
    Take();
    off.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("off:Created", "off:Shown", "offChild:Created", "offChild:Shown"));
}

TEST_F(LifeCycle, DetachedObjectsGetNoCallbacksUntilTheyJoinAnActiveParentInAScene)
{
    // Owned by the test and not by a scene, so even an object whose own flag is on counts as
    // inactive.
    auto detached = std::make_unique<SceneObject>("Template");
    auto& inner = detached->CreateChild("Inner");
    Add(*detached, "t");
    Add(inner, "inner");
    EXPECT_FALSE(detached->ActiveInHierarchy());
    EXPECT_EQ(detached->GetScene(), nullptr);
    EXPECT_THAT(Take(), IsEmpty());

    auto& holder = rig.Root().CreateChild("Holder");
    holder.SetActive(false);
    // Ownership passes to holder. The object now has a scene, but creation still waits until its
    // whole chain of parents is active.
    auto& placed = holder.AddChild(std::move(detached));
    EXPECT_EQ(placed.GetScene(), &rig.scene);
    EXPECT_THAT(Take(), IsEmpty());
    holder.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("t:Created", "t:Shown", "inner:Created", "inner:Shown"));
}

TEST_F(LifeCycle, MovingKeepsComponentsShownBetweenActiveParentsAndHidesThemElsewhere)
{
    auto& left = rig.Root().CreateChild("Left");
    auto& right = rig.Root().CreateChild("Right");
    auto& shelf = rig.Root().CreateChild("Shelf");
    shelf.SetActive(false);
    auto& moved = left.CreateChild("Moved");
    Add(moved, "m");
    Take();

    // Active before and active after, so the components are not told about the move.
    moved.SetParent(right);
    EXPECT_EQ(moved.Parent(), &right);
    EXPECT_EQ(left.ChildCount(), 0);
    EXPECT_THAT(Take(), IsEmpty());

    moved.SetParent(shelf);
    EXPECT_THAT(Take(), ElementsAre("m:Hidden"));
    // Shown comes without a second Created, since creation happens once in a component's life.
    moved.SetParent(right, 0);
    EXPECT_THAT(Take(), ElementsAre("m:Shown"));

    // This holder belongs to no scene, so moving the object under it hides its components just as
    // an inactive parent does.
    auto templateHolder = std::make_unique<SceneObject>("Templates");
    moved.SetParent(*templateHolder);
    EXPECT_THAT(Take(), ElementsAre("m:Hidden"));
    EXPECT_EQ(moved.GetScene(), nullptr);
}

TEST_F(LifeCycle, ChildCreatedInsideOnShownGetsItsCallbacksAtOnceInsideThatCall)
{
    auto& p = rig.Root().CreateChild("P");
    p.SetActive(false);
    // The hook marks its own end in the journal, which proves that the child's callbacks ran
    // inside this call and before p2 was started.
    Add(p, "p").onShown = [this](Recorder& r) {
        auto& child = r.Object().CreateChild("Child");
        Add(child, "child");
        journal.push_back("p:ShownEnds");
    };
    Add(p, "p2");
    p.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p:Created", "p:Shown", "child:Created", "child:Shown", "p:ShownEnds",
                                    "p2:Created", "p2:Shown"));
    EXPECT_EQ(p.ChildCount(), 1);
}

TEST_F(LifeCycle, ParentDeactivatedInsideAChildsOnShownHidesWhatWasShownAndSkipsTheRest)
{
    auto& p = rig.Root().CreateChild("P");
    p.SetActive(false);
    auto& a = p.CreateChild("A");
    auto& b = p.CreateChild("B");
    Add(p, "p");
    // Switches the parent off in the middle of its activation. The parent and a, already shown,
    // get Hidden, and b is skipped without ever being created.
    Add(a, "a").onShown = [&p](Recorder&) { p.SetActive(false); };
    Add(b, "b");
    p.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p:Created", "p:Shown", "a:Created", "a:Shown", "p:Hidden", "a:Hidden"));
    EXPECT_FALSE(p.ActiveSelf());

    // The next activation deactivates again; b has still never been created.
    p.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("p:Shown", "a:Shown", "p:Hidden", "a:Hidden"));
}

TEST_F(LifeCycle, OnCreatedThatHidesItsObjectPreventsOnShown)
{
    auto& object = rig.Root().CreateChild("A");
    object.SetActive(false);
    // The object is inactive again when creation returns, so Shown has to be withheld. At the next
    // activation Created is not repeated, the hook does not run, and Shown goes through.
    Add(object, "a").onCreated = [](Recorder& r) { r.Object().SetActive(false); };
    object.SetActive(true);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_THAT(Take(), ElementsAre("a:Created"));
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:Shown"));
}

TEST_F(LifeCycle, ToggleInsideOnShownNeverShowsTwiceWithoutHidden)
{
    auto& object = rig.Root().CreateChild("A");
    object.SetActive(false);
    int toggles = 0;
    // The hook nests: the first two showings each hide and show the object again, and the third
    // leaves it alone. That gives three Shown with a Hidden between each pair. Component b must
    // start just once, although the object was activated three times.
    Add(object, "a").onShown = [&toggles](Recorder& r) {
        if (toggles++ < 2) {
            r.Object().SetActive(false);
            r.Object().SetActive(true);
        }
    };
    Add(object, "b");
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:Created", "a:Shown", "a:Hidden", "a:Shown", "a:Hidden", "a:Shown",
                                    "b:Created", "b:Shown"));
}

TEST_F(LifeCycle, ComponentAddedInsideACallbackToAnActiveObjectStartsAtOnce)
{
    auto& object = rig.Root().CreateChild("A");
    object.SetActive(false);
    Add(object, "a").onShown = [this](Recorder& r) {
        // The count is 1 only while "a" is alone on the object, so showing it again would not add
        // another component.
        if (r.Object().GetComponents<Recorder>().size() == 1) Add(r.Object(), "late");
    };
    object.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("a:Created", "a:Shown", "late:Created", "late:Shown"));
}

TEST_F(LifeCycle, DestroyInsideOnFrameIsDeferredToTheEndOfTheFrame)
{
    auto& object = rig.Root().CreateChild("A");
    auto weak = object.Weak();
    bool stillThere = false;
    Add(object, "a").onFrame = [&](Recorder& r) {
        // Asking twice must lead to one destruction.
        r.Object().Destroy();
        r.Object().Destroy();
        // The request is visible at once through IsDestroyed, but until the frame ends the object
        // stays in memory, active, and reachable through its weak handle.
        stillThere = r.Object().IsDestroyed() && weak.Get() == &r.Object() && r.Object().ActiveInHierarchy();
    };
    auto& b = Add(object, "b");
    b.onFrame = [&](Recorder&) { journal.push_back(weak ? "b:sees a alive" : "b:sees a gone"); };
    // The late stage runs after the deferred destructions, so it must find the handle empty.
    rig.scene.SetLateStage([&] { journal.push_back(weak ? "late:a alive" : "late:a gone"); });
    Take();

    rig.Frames(1);
    EXPECT_TRUE(stillThere);
    EXPECT_EQ(weak.Get(), nullptr);
    EXPECT_EQ(rig.Root().ChildCount(), 0);
    // Component b still gets its frame after the request. At the end both are hidden before either
    // is destroyed.
    EXPECT_THAT(journal, ElementsAre("a:Frame", "b:Frame", "b:sees a alive", "a:Hidden", "b:Hidden", "a:Destroyed",
                                     "b:Destroyed", "late:a gone"));
    Take();
}

TEST_F(LifeCycle, DestroyNowInsideItsOwnCallbacksStopsEverythingAtOnce)
{
    struct Case {
        const char* name;
        bool inShown;
        std::vector<std::string> tail;
    };
    // In the first case the object is switched off and on again, and "a" destroys it before the
    // child's turn to be shown. The child is therefore destroyed without another Hidden. In the
    // second case both are shown, so both are hidden first.
    const Case cases[] = {
        {"in OnShown", true, {"a:Shown", "a:Hidden", "a:Destroyed", "child:Destroyed", "a:after"}},
        {"in OnFrame", false, {"a:Hidden", "child:Hidden", "a:Destroyed", "child:Destroyed", "a:after"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        history.clear();
        auto& object = rig.Root().CreateChild("A");
        auto& child = object.CreateChild("Child");
        Add(child, "child");
        auto& a = Add(object, "a");
        auto hook = [this](Recorder& r) {
            r.Object().DestroyNow();
            // The component is still in memory until the callback returns.
            journal.push_back(r.tag + ":after");
        };
        if (c.inShown) {
            object.SetActive(false);
            a.onShown = hook;
            object.SetActive(true);
        } else {
            a.onFrame = hook;
            rig.Frames(1);
        }
        // Two more frames give leftover calls a chance to show. The tail below must end the
        // journal, so one extra line after "a:after" would fail the test.
        rig.Frames(2);
        EXPECT_EQ(rig.Root().ChildCount(), 0);
        auto lines = Take();
        ASSERT_GE(lines.size(), c.tail.size());
        // Only the last lines are compared; those before them come from setting up the case.
        EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<long>(c.tail.size()), lines.end()), c.tail);
    }
}

TEST_F(LifeCycle, DestroyingAParentAtOnceInsideAChildsOnHiddenDuringItsOwnDestruction)
{
    auto& parent = rig.Root().CreateChild("Parent");
    auto& child = parent.CreateChild("Child");
    auto& sibling = parent.CreateChild("Sibling");
    Add(parent, "parent");
    // Starts destroying the parent while the child's own destruction is half done. The child must
    // not be hidden or destroyed twice, and the outer call has to cope with finding the work
    // finished when the hook returns.
    Add(child, "child").onHidden = [&parent](Recorder&) { parent.DestroyNow(); };
    Add(sibling, "sibling");
    Take();

    child.DestroyNow();
    EXPECT_EQ(rig.Root().ChildCount(), 0);
    EXPECT_THAT(Take(), ElementsAre("child:Hidden", "parent:Hidden", "sibling:Hidden", "parent:Destroyed",
                                    "child:Destroyed", "sibling:Destroyed"));
}

TEST_F(LifeCycle, ChildMovedOutOfADyingParentSurvives)
{
    auto& parent = rig.Root().CreateChild("Parent");
    auto& keep = parent.CreateChild("Keep");
    auto& safe = rig.Root().CreateChild("Safe");
    Add(keep, "keep");
    // Moves the child away after the parent's destruction has begun but before it reaches the
    // child.
    Add(parent, "parent").onHidden = [&](Recorder&) { keep.SetParent(safe); };
    auto keepRef = keep.Weak();
    Take();

    parent.DestroyNow();
    // Stops the test here if the child is gone, because the checks below go through a plain
    // reference to it.
    ASSERT_TRUE(keepRef);
    EXPECT_EQ(keep.Parent(), &safe);
    EXPECT_TRUE(keep.ActiveInHierarchy());
    // Moved from one active place to another before its turn came: it was never hidden.
    EXPECT_THAT(Take(), ElementsAre("parent:Hidden", "parent:Destroyed"));
}

TEST_F(LifeCycle, WorkAskedOfADyingObjectByItsOwnCallbacksIsSafe)
{
    auto& dying = rig.Root().CreateChild("Dying");
    auto& elsewhere = rig.Root().CreateChild("Elsewhere");
    auto& next = rig.Root().CreateChild("Next");
    Add(next, "next");
    auto& d = Add(dying, "dying");
    d.onHidden = [&](Recorder& r) {
        // Moving it, adding to it and destroying it again change nothing: it is on its way out.
        r.Object().SetParent(elsewhere);
        // A component added to a child of the dying object gets no callbacks: "lateChild" is
        // missing from the expected lines.
        Add(r.Object().CreateChild("LateChild"), "lateChild");
        r.Object().Destroy();
        r.Object().DestroyNow();
    };
    d.onDestroyed = [&](Recorder& r) {
        // The same holds for a component added during destruction itself, which stays out of the
        // journal.
        Add(r.Object(), "addedWhileDestroyed");
        next.Destroy();
    };
    // One child left under the root means that both Dying and Next are gone by the late stage. The
    // count on Elsewhere at the end confirms that the attempted move had no effect.
    rig.scene.SetLateStage([&] { journal.push_back(rig.Root().ChildCount() == 1 ? "late:only Elsewhere" : "late:?"); });
    Take();

    dying.Destroy();
    rig.Frames(1);
    // Destroy() asked during the deferred destructions runs in the same frame.
    EXPECT_THAT(Take(), ElementsAre("dying:Hidden", "dying:Destroyed", "next:Hidden", "next:Destroyed",
                                    "late:only Elsewhere"));
    EXPECT_EQ(elsewhere.ChildCount(), 0);
}

TEST_F(LifeCycle, OnFrameStageWorksOnASnapshot)
{
    auto& a = rig.Root().CreateChild("A");
    auto& b = rig.Root().CreateChild("B");
    auto& c = rig.Root().CreateChild("C");
    bool once = false;
    Add(a, "a").onFrame = [&](Recorder& r) {
        // Limits the changes to the first frame: b and c must be touched once, and c no longer
        // exists in the second.
        if (once) return;
        once = true;
        Add(r.Object(), "added");
        b.SetActive(false);
        c.DestroyNow();
    };
    Add(b, "b");
    Add(c, "c");
    journal.clear();

    rig.Frames(1);
    // The new component is created and shown at once but was not in the list when the stage began,
    // so its first frame is the next one. Components b and c were in the list and still get no
    // call, being hidden and destroyed by then.
    EXPECT_THAT(journal, ElementsAre("a:Frame", "added:Created", "added:Shown", "b:Hidden", "c:Hidden", "c:Destroyed"));
    journal.clear();
    rig.Frames(1);
    EXPECT_THAT(journal, ElementsAre("a:Frame", "added:Frame"));
}

TEST_F(LifeCycle, ErrorInACallbackIsLoggedWithTheComponentAndObjectAndTheFrameGoesOn)
{
    Log::Capture log;
    auto& object = rig.Root().CreateChild("Broken");
    // Throws out of a frame callback. The error must stop neither the frame nor the component
    // "fine" behind it, and the log line must name the component type, the callback, the object's
    // path and the message.
    Add(object, "broken").onFrame = [](Recorder&) { throw std::runtime_error("bad cell"); };
    Add(rig.Root().CreateChild("Fine"), "fine");
    journal.clear();
    rig.Frames(1);
    EXPECT_THAT(journal, ElementsAre("broken:Frame", "fine:Frame"));
    EXPECT_THAT(log.Errors(), ElementsAre("Unhandled error in Recorder.OnFrame of 'Root/Broken': bad cell"));
}

TEST_F(LifeCycle, SceneDestructionHidesAndDestroysEverythingThatWasCreated)
{
    // Declared outside the block because the scene writes its last lines while being destroyed at
    // the closing brace.
    std::vector<std::string> lines;
    {
        ManualClock clock;
        Scene scene(clock);
        auto& a = scene.Root().CreateChild("A");
        auto& off = scene.Root().CreateChild("Off");
        a.AddComponent<Recorder>(lines, "a");
        off.SetActive(false);
        // Its object was inactive from before it was added, so it was not created and therefore
        // gets no Destroyed either.
        off.AddComponent<Recorder>(lines, "never");
    }
    EXPECT_THAT(lines, ElementsAre("a:Created", "a:Shown", "a:Hidden", "a:Destroyed"));
}

} // namespace

namespace {

// Notes the application's pause and quit callbacks.
class AppWatcher : public ComponentOf<AppWatcher> {
public:
    // Stores the journal's address, so the journal has to outlive the component.
    AppWatcher(std::vector<std::string>& journal, std::string tag) : journal(&journal), tag(std::move(tag)) {}
    std::function<void()> onQuit;

protected:
    void OnApplicationPause(bool paused) override { journal->push_back(tag + (paused ? ":Paused" : ":Resumed")); }
    void OnApplicationQuit() override
    {
        journal->push_back(tag + ":Quit");
        // The hook is optional, and calling an empty std::function would throw. The Quit line is
        // written first, so it is there whatever the hook destroys.
        if (onQuit) onQuit();
    }

private:
    std::vector<std::string>* journal;
    std::string tag;
};

} // namespace

TEST_F(LifeCycle, PauseAndQuitReachTheActiveComponentsInHierarchyOrder)
{
    auto& a = rig.scene.Root().CreateChild("A");
    auto& hidden = rig.scene.Root().CreateChild("Hidden");
    hidden.SetActive(false);
    auto& b = a.CreateChild("B");
    a.AddComponent<AppWatcher>(journal, "a");
    b.AddComponent<AppWatcher>(journal, "b");
    // Sits on an inactive object, so it must miss pause, resume and quit alike.
    hidden.AddComponent<AppWatcher>(journal, "hidden");
    rig.scene.SendApplicationPause(true);
    rig.scene.SendApplicationPause(false);
    EXPECT_THAT(journal, ElementsAre("a:Paused", "b:Paused", "a:Resumed", "b:Resumed"));
    journal.clear();
    // A quit callback may destroy what comes after it; the destroyed one hears nothing.
    a.GetComponent<AppWatcher>()->onQuit = [&] { b.DestroyNow(); };
    // Component b is next in hierarchy order when a's hook destroys it, so sending must not go on
    // to a component that was there when it began.
    rig.scene.SendApplicationQuit();
    EXPECT_THAT(journal, ElementsAre("a:Quit"));
}
