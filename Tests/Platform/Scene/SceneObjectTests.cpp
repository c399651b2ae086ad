/*
 * Pins down how scene objects behave as a tree: sibling order, refused operations, activity,
 * component lookup, cloning, weak references and destruction. Most tests build a few objects under
 * the root of a SceneRig, act on them and compare names, paths, pointers or a Recorder's journal.
 * Destroy only takes effect when a frame is stepped, while DestroyNow acts at once, so the
 * destruction tests depend on where Frames is called. A journal is declared before the rig because
 * the recorders still write to it while the scene is torn down.
 */
#include "Tests/Platform/Scene/Recorder.h"

#include "Platform/Scene/CloneMap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Platform;
using TestSupport::Recorder;
using TestSupport::SceneRig;
using TestSupport::WithoutFrames;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

std::vector<std::string> ChildNames(const SceneObject& parent)
{
    std::vector<std::string> names;
    for (int i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i).Name());
    return names;
}

struct Cell : ComponentOf<Cell> {
    int value = 0;
    std::unique_ptr<Component> Clone() const override { return CopyOf(*this); }
};
// Adds nothing but a type: a search for Cell must find it too, while a search for SpecialCell must
// pass over plain cells.
struct SpecialCell : Cell {};

namespace Game {
// Sits in a nested namespace and takes a type argument, so its name has qualifiers both in front
// of the class and inside the angle brackets.
template <class T>
struct Box : ComponentOf<Box<T>> {};
} // namespace Game

// Links to a component and an object, as a scene builder sets them.
struct Linker : ComponentOf<Linker> {
    Cell* cell = nullptr;
    SceneObject* object = nullptr;
    const Cell* outside = nullptr;
    WeakRef<Cell> weakCell;
    std::string label;

    std::unique_ptr<Component> Clone() const override { return CopyOf(*this); }

    // The copied fields still point at the targets of the original. The map switches a link to the
    // counterpart when its target was cloned along and leaves it alone otherwise. A link field not
    // passed here would keep pointing into the original subtree.
    void RemapLinks(const CloneMap& map) override
    {
        map.Remap(cell);
        map.Remap(object);
        map.Remap(outside);
        map.Remap(weakCell);
    }
};

// The unique_ptr makes the type impossible to copy, and it has no Clone of its own, so cloning an
// object that carries it has to fail.
struct Unique : ComponentOf<Unique> {
    std::unique_ptr<int> data = std::make_unique<int>(1);
};

TEST(SceneObject, ChildrenKeepTheirSiblingOrderThroughInsertsAndMoves)
{
    SceneRig rig;
    auto& p = rig.Root().CreateChild("P");
    auto& a = p.CreateChild("A");
    p.CreateChild("B");
    auto& c = p.CreateChild("C");
    // Starting from A, B, C: index 0 gives First, A, B, C; index 2 then gives First, A, Mid, B, C;
    // an index equal to ChildCount() is still valid and appends.
    p.AddChild(std::make_unique<SceneObject>("First"), 0);
    p.AddChild(std::make_unique<SceneObject>("Mid"), 2);
    p.AddChild(std::make_unique<SceneObject>("End"), p.ChildCount());
    EXPECT_THAT(ChildNames(p), ElementsAre("First", "A", "Mid", "B", "C", "End"));
    EXPECT_EQ(c.SiblingIndex(), 4);

    c.SetSiblingIndex(0);
    // -1 means the last position. After C went to the front the order is C, First, A, Mid, B, End,
    // and A now moves behind End, to index 5.
    a.SetSiblingIndex(-1);
    EXPECT_THAT(ChildNames(p), ElementsAre("C", "First", "Mid", "B", "End", "A"));
    EXPECT_EQ(a.SiblingIndex(), 5);

    // Moving inside the same parent counts positions among the other children.
    c.SetParent(p, 3);
    // Without C the others are First, Mid, B, End, A, so position 3 lies between B and End.
    EXPECT_THAT(ChildNames(p), ElementsAre("First", "Mid", "B", "C", "End", "A"));
    EXPECT_EQ(c.Path(), "Root/P/C");
    // The root has no siblings, and its index is 0 rather than an error.
    EXPECT_EQ(rig.Root().SiblingIndex(), 0);
}

TEST(SceneObject, BadIndicesAndBrokenTreesAreRefusedWithoutChangingAnything)
{
    SceneRig rig;
    auto& p = rig.Root().CreateChild("P");
    auto& a = p.CreateChild("A");
    auto& deep = a.CreateChild("Deep");
    // Owned by this unique_ptr and not by a parent, so calls that would move or destroy it through
    // the tree are refused.
    auto loose = std::make_unique<SceneObject>("Loose");

    // Turns the exception of an action into its text, so each refusal takes one line. "no error"
    // contains none of the expected fragments, so an action that does not throw fails its check.
    auto message = [](auto&& action) {
        try {
            action();
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    // P has A as its single child, so 1 is the first index out of range. The same holds for
    // SetSiblingIndex(1) on A.
    EXPECT_THAT(message([&] { p.Child(1); }), HasSubstr("Child(1) of 'Root/P': it has 1 children"));
    EXPECT_THAT(message([&] { a.SetSiblingIndex(1); }), HasSubstr("'Root/P/A'"));
    EXPECT_THAT(message([&] { p.AddChild(std::make_unique<SceneObject>("X"), 5); }), HasSubstr("AddChild at 5"));
    EXPECT_THAT(message([&] { p.AddChild(nullptr); }), HasSubstr("null"));
    // Deep is a grandchild of P, so the check has to look further than direct children; the move
    // would otherwise close a cycle.
    EXPECT_THAT(message([&] { p.SetParent(deep); }), HasSubstr("cannot go under its own subtree ('Root/P/A/Deep')"));
    EXPECT_THAT(message([&] { p.SetParent(p); }), HasSubstr("own subtree"));
    EXPECT_THAT(message([&] { loose->SetParent(p); }), HasSubstr("pass that to AddChild"));
    EXPECT_THAT(message([&] { loose->Destroy(); }), HasSubstr("reset that instead"));
    EXPECT_THAT(message([&] { loose->DestroyNow(); }), HasSubstr("reset that instead"));
    EXPECT_THAT(message([&] { rig.Root().SetParent(p); }), HasSubstr("root"));
    EXPECT_THAT(message([&] { rig.Root().SetActive(false); }), HasSubstr("root"));
    EXPECT_THAT(message([&] { rig.Root().Destroy(); }), HasSubstr("root"));
    EXPECT_THAT(message([&] { rig.Root().DestroyNow(); }), HasSubstr("root"));

    // After all the refusals the tree must be as it was built: same parents, same paths, one
    // child, and the loose object not marked as destroyed.
    EXPECT_EQ(p.Parent(), &rig.Root());
    EXPECT_EQ(deep.Path(), "Root/P/A/Deep");
    EXPECT_EQ(p.ChildCount(), 1);
    EXPECT_TRUE(rig.Root().ActiveInHierarchy());
    EXPECT_FALSE(loose->IsDestroyed());
}

TEST(SceneObject, ActiveInHierarchyNeedsEveryParentActiveAndAScene)
{
    SceneRig rig;
    auto& p = rig.Root().CreateChild("P");
    auto& c = p.CreateChild("C");
    EXPECT_TRUE(c.ActiveInHierarchy());
    p.SetActive(false);
    // ActiveSelf is the object's own flag, which switching a parent off does not touch; only the
    // combined answer changes.
    EXPECT_TRUE(c.ActiveSelf());
    EXPECT_FALSE(c.ActiveInHierarchy());
    p.SetActive(true);
    c.SetActive(false);
    EXPECT_FALSE(c.ActiveInHierarchy());
    EXPECT_TRUE(p.ActiveInHierarchy());
    // Its own flag is on and no parent is off, yet without a scene it does not count as active.
    SceneObject detached("Detached");
    EXPECT_TRUE(detached.ActiveSelf());
    EXPECT_FALSE(detached.ActiveInHierarchy());
}

TEST(SceneObject, GetComponentsFindDerivedTypesInHierarchyOrder)
{
    SceneRig rig;
    auto& top = rig.Root().CreateChild("Top");
    auto& a = top.CreateChild("A");
    auto& a1 = a.CreateChild("A1");
    auto& b = top.CreateChild("B");
    auto& off = top.CreateChild("Off");
    auto& offChild = off.CreateChild("OffChild");
    off.SetActive(false);

    // The cell of A1 is added before that of its parent A, so the expected lists can only come
    // from walking the tree, parent before children, and not from the order of adding.
    auto& topCell = top.AddComponent<Cell>();
    auto& a1Cell = a1.AddComponent<SpecialCell>();
    auto& aCell = a.AddComponent<Cell>();
    auto& bCell1 = b.AddComponent<Cell>();
    auto& bCell2 = b.AddComponent<SpecialCell>();
    auto& offCell = off.AddComponent<Cell>();
    auto& offChildCell = offChild.AddComponent<Cell>();
    a.AddComponent<Linker>();

    // Both cells on B match Cell; the one added first wins.
    EXPECT_EQ(b.GetComponent<Cell>(), &bCell1);
    EXPECT_EQ(b.GetComponent<SpecialCell>(), &bCell2);
    EXPECT_EQ(top.GetComponent<Linker>(), nullptr);
    EXPECT_THAT(b.GetComponents<Cell>(), ElementsAre(&bCell1, &bCell2));

    EXPECT_THAT(top.GetComponentsInChildren<Cell>(),
                ElementsAre(&topCell, &aCell, &a1Cell, &bCell1, &bCell2, &offCell, &offChildCell));
    // Passing false leaves out inactive branches. OffChild has its own flag on, but goes too
    // because its parent is off.
    EXPECT_THAT(top.GetComponentsInChildren<Cell>(false), ElementsAre(&topCell, &aCell, &a1Cell, &bCell1, &bCell2));
    EXPECT_THAT(top.GetComponentsInChildren<SpecialCell>(), ElementsAre(&a1Cell, &bCell2));
    // The object the search starts from is held to the same rule, so an inactive start yields
    // nothing.
    EXPECT_THAT(off.GetComponentsInChildren<Cell>(false), IsEmpty());
}

TEST(SceneObject, GetComponentAnswersAgainAfterAComponentIsAdded)
{
    SceneRig rig;
    auto& object = rig.Root().CreateChild("Object");
    // Asked before there is one, and for a base before a derived one comes.
    EXPECT_EQ(object.GetComponent<Linker>(), nullptr);
    EXPECT_EQ(object.GetComponent<Cell>(), nullptr);
    auto& special = object.AddComponent<SpecialCell>();
    // The null answer given for Cell above must not stick, and a component added as SpecialCell
    // has to answer for its base type as well.
    EXPECT_EQ(object.GetComponent<Cell>(), &special);
    EXPECT_EQ(object.GetComponent<SpecialCell>(), &special);
    EXPECT_EQ(object.GetComponent<Linker>(), nullptr);
    auto& linker = object.AddComponent<Linker>();
    EXPECT_EQ(object.GetComponent<Linker>(), &linker);
    EXPECT_EQ(object.GetComponent<Cell>(), &special);
    // A copy answers with its own components, also for types its original was asked for.
    auto copy = object.Clone();
    EXPECT_NE(copy->GetComponent<Cell>(), nullptr);
    // An answer carried over from the original would return the original's component here.
    EXPECT_NE(copy->GetComponent<Cell>(), &special);
    EXPECT_EQ(copy->GetComponent<Linker>(), copy->GetComponents<Linker>().front());
    EXPECT_NE(copy->GetComponent<Linker>(), &linker);
}

TEST(SceneObject, TypeNameIsTheClassNameWithoutNamespaces)
{
    SceneObject object("O");
    EXPECT_EQ(object.AddComponent<Cell>().TypeName(), "Cell");
    EXPECT_EQ(object.AddComponent<SpecialCell>().TypeName(), "SpecialCell");
    std::vector<std::string> journal;
    EXPECT_EQ(object.AddComponent<Recorder>(journal, "r").TypeName(), "Recorder");
    // Only the qualifiers in front of the class's own name are dropped; those inside the template
    // argument stay.
    EXPECT_EQ(object.AddComponent<Game::Box<Game::Box<int>>>().TypeName(), "Box<(anonymous namespace)::Game::Box<int> >");
}

TEST(SceneObject, CloneCopiesStateAndRetargetsLinksInsideTheSubtreeOnly)
{
    SceneRig rig;
    auto& outsideObject = rig.Root().CreateChild("Outside");
    auto& outsideCell = outsideObject.AddComponent<Cell>();

    auto& original = rig.Root().CreateChild("Card");
    auto& face = original.CreateChild("Face");
    auto& hidden = original.CreateChild("Hidden");
    hidden.SetActive(false);
    auto& faceCell = face.AddComponent<Cell>();
    faceCell.value = 42;
    auto& linker = original.AddComponent<Linker>();
    // The cell, object and weakCell links lead into the Card subtree and must follow the copy. The
    // outside link leads elsewhere and must keep its target.
    linker.cell = &faceCell;
    linker.object = &hidden;
    linker.outside = &outsideCell;
    linker.weakCell = faceCell.Weak();
    linker.label = "ace";

    auto copy = original.Clone();
    EXPECT_EQ(copy->Name(), "Card");
    // A clone starts detached: the caller owns it, and it has neither parent nor scene until it is
    // added somewhere.
    EXPECT_EQ(copy->Parent(), nullptr);
    EXPECT_EQ(copy->GetScene(), nullptr);
    // ASSERT ends the test here on failure, because the lines below index the children.
    ASSERT_EQ(copy->ChildCount(), 2);
    EXPECT_FALSE(copy->Child(1).ActiveSelf());

    auto* copiedLinker = copy->GetComponent<Linker>();
    auto* copiedCell = copy->Child(0).GetComponent<Cell>();
    ASSERT_NE(copiedLinker, nullptr);
    ASSERT_NE(copiedCell, nullptr);
    EXPECT_NE(copiedLinker, &linker);
    EXPECT_EQ(copiedCell->value, 42);
    EXPECT_EQ(copiedLinker->label, "ace");
    EXPECT_EQ(copiedLinker->cell, copiedCell);
    EXPECT_EQ(copiedLinker->object, &copy->Child(1));
    EXPECT_EQ(copiedLinker->outside, &outsideCell);
    EXPECT_EQ(copiedLinker->weakCell.Get(), copiedCell);
    EXPECT_EQ(&copiedLinker->Object(), copy.get());
    // The original is untouched.
    EXPECT_EQ(linker.cell, &faceCell);
    EXPECT_EQ(linker.weakCell.Get(), &faceCell);
}

TEST(SceneObject, CloneOfAComponentThatCannotBeCopiedFailsClearly)
{
    SceneRig rig;
    auto& original = rig.Root().CreateChild("Board");
    // The failing component sits on a child, so the message must name the path of that child and
    // not the object Clone was called on.
    original.CreateChild("Grid").AddComponent<Unique>();
    try {
        (void)original.Clone();
        // FAIL returns from the test and throws no logic_error, so the catch below cannot swallow
        // it.
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_THAT(e.what(), HasSubstr("cannot clone 'Root/Board/Grid': component Unique cannot be copied"));
    }
    EXPECT_EQ(original.Child(0).GetComponents<Unique>().size(), 1u);
}

TEST(SceneObject, InstantiatePlacesACopyAtTheSiblingPositionAndStartsItThere)
{
    std::vector<std::string> journal; // outlives the scene, whose end it records
    SceneRig rig;
    // A template kept detached, as a component that makes rows keeps it.
    SceneObject holder("Templates");
    auto& row = holder.CreateChild("Row");
    row.AddComponent<Recorder>(journal, "row");
    auto& list = rig.Root().CreateChild("List");
    list.CreateChild("Header");
    list.CreateChild("Footer");
    // The recorder on the template has no scene, so it has had no callbacks yet.
    EXPECT_THAT(journal, IsEmpty());

    auto& first = SceneObject::Instantiate(row, list, 1);
    // Inserting at 1 again pushes the first copy to index 2, so the later copy comes first in the
    // list.
    auto& second = SceneObject::Instantiate(row, list, 1);
    EXPECT_THAT(ChildNames(list), ElementsAre("Header", "Row", "Row", "Footer"));
    EXPECT_EQ(second.SiblingIndex(), 1);
    EXPECT_EQ(first.SiblingIndex(), 2);
    // Both callbacks have run by the time Instantiate returns; no frame has been stepped.
    EXPECT_THAT(journal, ElementsAre("row:Created", "row:Shown", "row:Created", "row:Shown"));

    // A copy of a live, created object starts its own life cycle.
    journal.clear();
    // Without an index the copy goes last: Header, Row, Row, Footer, Row, hence Child(4).
    SceneObject::Instantiate(first, list);
    EXPECT_THAT(journal, ElementsAre("row:Created", "row:Shown"));
    EXPECT_EQ(list.Child(4).Name(), "Row");
}

TEST(SceneObject, WeakRefsExpireWhenTheDestructionRuns)
{
    SceneRig rig;
    auto& a = rig.Root().CreateChild("A");
    auto& child = a.CreateChild("Child");
    auto& cell = child.AddComponent<SpecialCell>();
    WeakRef<SceneObject> weakA = a.Weak();
    WeakRef<SceneObject> weakChild(child);
    WeakRef<SpecialCell> weakCell(cell);
    WeakRef<Component> asComponent = weakCell;
    WeakRef<Cell> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_EQ(asComponent.Get(), &cell);

    // Destroy only marks this one object. Its child is not marked, and all the weak references
    // still resolve until the frame runs, when the whole subtree goes.
    a.Destroy();
    EXPECT_TRUE(a.IsDestroyed());
    EXPECT_FALSE(child.IsDestroyed());
    EXPECT_EQ(weakA.Get(), &a);
    EXPECT_TRUE(weakCell);
    rig.Frames(1);
    EXPECT_FALSE(weakA);
    EXPECT_FALSE(weakChild);
    EXPECT_EQ(weakCell.Get(), nullptr);
    EXPECT_EQ(asComponent.Get(), nullptr);

    auto& b = rig.Root().CreateChild("B");
    auto weakB = b.Weak();
    // No frame is needed here: the reference is empty as soon as the call returns.
    b.DestroyNow();
    EXPECT_EQ(weakB.Get(), nullptr);
    EXPECT_EQ(rig.Root().ChildCount(), 0);
}

TEST(SceneObject, DestroyOfADetachedChildWaitsForTheFrameOfTheCurrentScene)
{
    SceneRig rig;
    auto holder = std::make_unique<SceneObject>("Templates");
    auto& item = holder->CreateChild("Item");
    auto weak = item.Weak();
    // The holder is in no scene, so the request waits for a frame of the current scene, which is
    // the rig's.
    item.Destroy();
    EXPECT_TRUE(weak);
    rig.Frames(1);
    EXPECT_FALSE(weak);
    EXPECT_EQ(holder->ChildCount(), 0);
}

TEST(SceneObject, DestroyTwiceAndDestroyThenDestroyNowAreHarmless)
{
    std::vector<std::string> journal; // outlives the scene, whose end it records
    SceneRig rig;
    auto& a = rig.Root().CreateChild("A");
    a.AddComponent<Recorder>(journal, "a");
    a.Destroy();
    a.Destroy();
    a.DestroyNow();
    // Stepping on gives the earlier Destroy requests their turn after DestroyNow has already
    // removed the object; Hidden and Destroyed must still appear just once.
    rig.Frames(2);
    EXPECT_THAT(WithoutFrames(journal), ElementsAre("a:Created", "a:Shown", "a:Hidden", "a:Destroyed"));
}

} // namespace
