/*
 * Steps widget tweens frame by frame and checks the values they leave on live UI components. A
 * widget is built under the fixture's root, a tween is started on one of its components, and
 * Frame(seconds) moves time on, so the value can be checked at a known fraction of the duration.
 * Besides plain interpolation this covers a step callback that rebuilds a layout, and tweens ended
 * early by a stop or by destroying the target.
 */
#include "UiFixture.h"

#include "Platform/Tween/Tweener.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Platform/UI/WidgetTweens.h"

using namespace Platform;
using namespace Platform::UI;

namespace {
class WidgetTweening : public TandorelTests::UiFixture {};
} // namespace

TEST_F(WidgetTweening, PositionsScalesAndOpacityRunFromWhereTheyAre)
{
    auto& object = Panel(Root(), "Label", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& rect = *object.GetComponent<RectTransform>();
    auto& group = object.AddComponent<CanvasGroup>();
    auto move = WidgetTweens::LocalPosition(rect, {100, 200, 0}, 1);
    WidgetTweens::Scale(rect, {0.8f, 0.8f, 0.8f}, 1);
    WidgetTweens::Opacity(group, 0, 1);
    Frame(0.5f);
    // On the canvas the local position is measured from its lower-left corner: from the centre.
    EXPECT_NEAR(rect.LocalPosition().x, (540 + 100) / 2.0f, 1e-3);
    EXPECT_NEAR(rect.LocalPosition().y, (960 + 200) / 2.0f, 1e-3);
    EXPECT_NEAR(rect.LocalScale.x, 0.9f, 1e-5);
    EXPECT_NEAR(group.Alpha, 0.5f, 1e-5);
    // The frames now add up to 1.1 s, past the duration, so the values must land exactly on their
    // targets.
    Frame(0.6f);
    EXPECT_EQ(rect.LocalPosition(), (Vec3{100, 200, 0}));
    EXPECT_EQ(rect.LocalScale, (Vec3{0.8f, 0.8f, 0.8f}));
    EXPECT_EQ(group.Alpha, 0);
    EXPECT_FALSE(move.IsActive());
}

TEST_F(WidgetTweening, ARowShrinkingStepByStepClosesItsListAtOnce)
{
    auto& list = Box(Root(), "List", {0.5f, 1}, {0, 0}, {400, 1000});
    list.GetComponent<RectTransform>()->Pivot = {0.5f, 1};
    list.AddComponent<VerticalLayoutGroup>();
    auto& first = Box(list, "Player", {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto& second = Box(list, "Below", {0.5f, 0.5f}, {0, 0}, {400, 100});
    auto& listRect = *list.GetComponent<RectTransform>();
    LayoutRebuilder::RebuildNow(listRect);
    auto* below = second.GetComponent<RectTransform>();
    EXPECT_FLOAT_EQ(below->WorldRect().YMax(), 1920 - 100);
    std::vector<float> tops;
    // The callback must find this frame's size already applied: 100 units shrink over 0.5 s, so
    // the first 0.1 s leaves 80 and the recorded top is 1920 - 80.
    WidgetTweens::Size(*first.GetComponent<RectTransform>(), {400, 0}, 0.5f, [&] {
        LayoutRebuilder::RebuildNow(listRect);
        tops.push_back(below->WorldRect().YMax());
    });
    for (int i = 0; i < 5; ++i) Frame(0.1f);
    ASSERT_EQ(tops.size(), 5u);
    EXPECT_NEAR(tops[0], 1920 - 80, 1e-3);
    EXPECT_NEAR(tops[4], 1920, 1e-3) << "the row below moved up into the gap";
}

TEST_F(WidgetTweening, StoppedOrDestroyedTargetsStopTheirTweens)
{
    auto& object = Panel(Root(), "Badge", {0.5f, 0.5f}, {0, 0}, {100, 100});
    auto& image = *object.GetComponent<Image>();
    image.Color = Color::Black;
    WidgetTweens::Colour(image, Color::White, 1);
    Frame(0.25f);
    // Stopping goes by object, not by handle, and must reach the tween on its Image. A quarter of
    // the way from black to white leaves red at 0.25.
    scene.Tweens().StopAll(object);
    Color stopped = image.Color;
    Frame(0.5f);
    EXPECT_EQ(image.Color, stopped) << "stopped where it stood";
    EXPECT_NEAR(stopped.r, 0.25f, 1e-5);

    auto handle = WidgetTweens::AnchoredPosition(*object.GetComponent<RectTransform>(), {500, 0}, 1);
    Frame(0.25f);
    // References into the object must not be used from here on; the next frame has to drop the
    // tween.
    object.DestroyNow();
    Frame(0.25f);
    EXPECT_FALSE(handle.IsActive());
}
