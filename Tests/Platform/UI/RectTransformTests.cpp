/*
 * Checks the rectangle arithmetic of the UI: how anchors, pivot, position and size delta combine
 * into a world rectangle, how scale and parents carry down, and how the canvas maps to window
 * pixels. World space has its origin at the canvas's lower-left corner with y up, while canvas and
 * pixel space start at the upper left with y down. Rectangles are read straight after the fields
 * are set, with no frame stepped in between.
 */
#include "UiFixture.h"

#include "Platform/UI/CanvasScaler.h"

using namespace Platform;
using namespace Platform::UI;

namespace {

class RectTransforms : public TandorelTests::UiFixture {};

// The tolerance absorbs float rounding, and `what` names the table row or step that failed.
void ExpectRect(const Rect& actual, const Rect& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << what;
}

} // namespace

TEST_F(RectTransforms, AnchorsPivotsAndOffsetsOnTheCanvas)
{
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect world;
    };
    // Where the anchors meet, position runs from the anchor to the pivot and the size delta is the
    // size. For "centred" the pivot is at (540 + 10, 960 + 20), and half of 200 x 100 back from it
    // gives (450, 930). Where they are apart, the delta adds to the anchored span: 1080 - 40 =
    // 1040 for "stretched, inset".
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {200, 100}, {450, 930, 200, 100}},
        {"upper-left corner, pivot at its top-left", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 1840, 100, 50}},
        {"lower-right, pivot at its bottom-right", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 50}, {975, 5, 100, 50}},
        {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 1040, 1820}},
        {"band across the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 200}, {0, 1620, 1080, 200}},
        {"stretched horizontally, pivot off-centre", {0.25f, 0.5f}, {0.75f, 0.5f}, {0, 0}, {0, 0}, {0, 60}, {270, 960, 540, 60}},
    };
    for (const auto& c : cases) {
        auto& object = Root().CreateChild(c.name);
        auto& rect = object.AddComponent<RectTransform>();
        rect.AnchorMin = c.anchorMin;
        rect.AnchorMax = c.anchorMax;
        rect.Pivot = c.pivot;
        rect.AnchoredPosition = c.position;
        rect.SizeDelta = c.sizeDelta;
        ExpectRect(rect.WorldRect(), c.world, c.name);
    }
}

TEST_F(RectTransforms, ChildrenFollowTheirParentsRectangleAndScale)
{
    auto& parent = Box(Root(), "Parent", {0.5f, 0.5f}, {0, 0}, {400, 400});
    auto& parentRect = *parent.GetComponent<RectTransform>();
    // Scaling works about the pivot, here the centre (540, 960), so 400 units shrink to 200 and
    // the left edge is at 440. The child's 10 unit inset is halved too, which puts its edge at
    // 445.
    parentRect.LocalScale = {0.5f, 0.5f, 1};
    auto& child = parent.CreateChild("Child");
    auto& childRect = child.AddComponent<RectTransform>().Stretch({10, 10, 10, 10});
    ExpectRect(parentRect.WorldRect(), {440, 860, 200, 200}, "scaled parent");
    ExpectRect(childRect.WorldRect(), {445, 865, 190, 190}, "stretched child of a scaled parent");
    EXPECT_EQ(childRect.Size(), (Vec2{380, 380})) << "the own size is unscaled";
    EXPECT_EQ(childRect.WorldScale(), (Vec3{0.5f, 0.5f, 1}));

    auto& grandchild = Box(child, "Grandchild", {1, 1}, {-20, -20}, {40, 40});
    // In the child's own units its corner is at (190, 190); the grandchild spans 130..170 there.
    ExpectRect(grandchild.GetComponent<RectTransform>()->WorldRect(), {605, 1025, 20, 20}, "pinned to the child's corner");
}

TEST_F(RectTransforms, OffsetsMoveOneCornerAndKeepTheOther)
{
    auto& object = Root().CreateChild("Label");
    auto& rect = object.AddComponent<RectTransform>().Stretch({0, 0, 0, 0});
    // A pivot away from the corners and the middle makes each offset setter correct both position
    // and size; with either left alone the opposite corner would shift.
    rect.Pivot = {0.3f, 0.7f};
    rect.SetOffsetMin({-500, 0});
    EXPECT_EQ(rect.OffsetMin(), (Vec2{-500, 0}));
    EXPECT_EQ(rect.OffsetMax(), (Vec2{0, 0}));
    ExpectRect(rect.WorldRect(), {-500, 0, 1580, 1920}, "left edge moved out");
    rect.SetOffsetMax({-80, -20});
    EXPECT_EQ(rect.OffsetMin(), (Vec2{-500, 0}));
    ExpectRect(rect.WorldRect(), {-500, 0, 1500, 1900}, "right and top moved in");
}

TEST_F(RectTransforms, LocalAndWorldPositionsAreThePivot)
{
    auto& parent = Box(Root(), "Parent", {0, 0}, {100, 200}, {500, 500});
    parent.GetComponent<RectTransform>()->Pivot = {0, 0};
    parent.GetComponent<RectTransform>()->AnchoredPosition = {100, 200};
    auto& child = Box(parent, "Child", {0.5f, 1}, {0, -50}, {100, 100});
    auto& rect = *child.GetComponent<RectTransform>();
    // The parent's pivot is its lower-left corner: the child's pivot is 250 right, 450 up of it.
    EXPECT_EQ(rect.LocalPosition(), (Vec3{250, 450, 0}));
    EXPECT_EQ(rect.WorldPosition(), (Vec3{350, 650, 0}));
    // Local position counts from the parent's pivot, which is at (100, 200) in the world, so (0,
    // 10) becomes (100, 210). Setting a world position goes the other way: 10000 - 100 = 9900.
    rect.SetLocalPosition({0, 10, 0});
    EXPECT_EQ(rect.WorldPosition(), (Vec3{100, 210, 0}));
    rect.SetWorldPosition({10000, 0, -90});
    EXPECT_EQ(rect.WorldPosition(), (Vec3{10000, 0, -90}));
    EXPECT_EQ(rect.LocalPosition(), (Vec3{9900, -200, -90}));

    rect.SetSize({30, 40});
    EXPECT_EQ(rect.Size(), (Vec2{30, 40}));
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 0};
    // The anchors now span the parent's 500 units across but meet vertically, so the width is
    // stored as 300 - 500 = -200 and the height as plain 40.
    rect.SetSize({300, 40});
    EXPECT_EQ(rect.SizeDelta, (Vec2{-200, 40})) << "with stretched anchors the size is relative to the parent";
}

TEST(CanvasViewport, FitsThePortraitCanvasAndLetterboxes)
{
    auto half = CanvasViewport::Fit({540, 960});
    EXPECT_FLOAT_EQ(half.scale, 0.5f);
    EXPECT_EQ(half.offset, (Vec2{0, 0}));
    // The smaller of the two ratios wins: 1000 / 1920 is about 0.52 against 1000 / 1080. The
    // canvas is then 562.5 pixels wide, leaving a bar of 218.75 on each side.
    auto square = CanvasViewport::Fit({1000, 1000});
    EXPECT_FLOAT_EQ(square.scale, 1000.0f / 1920);
    EXPECT_FLOAT_EQ(square.offset.x, (1000 - 1080 * square.scale) / 2);
    EXPECT_NEAR(square.offset.y, 0, 1e-3);
    auto wide = CanvasViewport::Fit({1080, 960});
    EXPECT_FLOAT_EQ(wide.scale, 0.5f);

    // The lower-left world corner is the canvas's lower-left pixel corner; y flips.
    Vec2 p = square.WorldToPixels(Vec2{0, 0});
    EXPECT_FLOAT_EQ(p.x, square.offset.x);
    EXPECT_NEAR(p.y, 1000, 1e-3);
    Vec2 back = square.PixelsToWorld(square.WorldToPixels(Vec2{123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, 456, 1e-3);
    // Flipping y makes the top edge the new origin: 1800 + 100 is 20 below 1920, which half scale
    // turns into 10. WorldToCanvas flips without scaling and keeps the 20.
    Rect r = half.WorldToPixels(Rect{100, 1800, 200, 100});
    EXPECT_EQ(r, (Rect{50, 10, 100, 50}));
    EXPECT_EQ(CanvasViewport::WorldToCanvas(Rect{100, 1800, 200, 100}), (Rect{100, 20, 200, 100}));
}
