/*
 * Checks how the colour states of a cell change its background, its letter and its resting colour,
 * and when its animator is switched on and off. GridCell puts a cell together by hand from an
 * image and a label, without linking an animator, and follows the colour tweens. CellAnimation
 * takes a cell from a board made by the real builder, because its tests need the animator and the
 * scale-up clip. Both count whole 60 fps frames, so an event due after one second is checked at
 * frame 60 and, where it matters, one frame earlier.
 */
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Tests/Scene/Game/Board/GridWorld.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Tandorel;
using Platform::Color;

namespace {

class GridCell : public ::testing::Test, public TestSupport::GameFixture {
protected:
    GridCell()
    {
        auto& object = scene->Root().CreateChild("Cell");
        background = &object.AddComponent<Platform::UI::Image>();
        label = &object.CreateChild("Letter").AddComponent<Platform::UI::Label>();
        cell = &object.AddComponent<CellController>();
        cell->background = background;
        cell->label = label;
        // Member initializers run before the constructor body, so setup is already filled here
        // although it is declared further down. The tests compare against this same palette.
        cell->CellSetup = setup;
    }

    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }

    const CellSetup setup = GridTests::DistinctSetup();
    Platform::UI::Image* background = nullptr;
    Platform::UI::Label* label = nullptr;
    CellController* cell = nullptr;
};

// The tolerance covers rounding in a blend and still tells neighbouring frames apart: red going
// from 0.95 to 0.3 in 60 frames moves by about 0.011 a frame, over a hundred times the limit.
bool Near(Color a, Color b)
{
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

} // namespace

TEST_F(GridCell, EachColourStateShowsItsColourAtOnceOrOverItsTween)
{
    struct Case {
        const char* name;
        std::function<void(CellController&)> set;
        Color shown;     // the background once the state has settled
        int tweenFrames; // 0: at once, with the colour's own opacity
        Color resting;   // resting colour afterwards (it was the default colour before)
        Color letter;
    };
    // At 60 fps the 0.05 s highlight tween takes 3 frames and the one-second tweens take 60. Found
    // and tip also replace the resting colour. Found rests with its own opacity of 0.25 although
    // its tween shows it opaque.
    const Case cases[] = {
        {"default", &CellController::SetColorAsDefault, setup.DefaultColor, 0, setup.DefaultColor, setup.DefaultFontColor},
        {"first letter", &CellController::SetColorAsFirstLetter, setup.FirstLetterColor, 0, setup.DefaultColor, setup.FirstLetterFontColor},
        {"highlighted", &CellController::SetColorAsHighligted, setup.HighlightedColor, 3, setup.DefaultColor, setup.DefaultFontColor},
        {"found", &CellController::SetColorAsFound, setup.FoundColor.WithAlpha(1), 60, setup.FoundColor, setup.DefaultFontColor},
        {"tip", &CellController::SetColorAsTip, setup.TipColor, 60, setup.TipColor, setup.DefaultFontColor},
        {"remaining", &CellController::SetColorAsRemaining, setup.RemainingWordColor, 60, setup.DefaultColor, setup.DefaultFontColor},
        {"reset", &CellController::ResetColorToOriginal, setup.DefaultColor, 0, setup.DefaultColor, setup.DefaultFontColor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Going back to the default state gives every case the same start, both in the shown and
        // in the resting colour. The letter is then made transparent, so a state that shows the
        // default letter colour has to write it to pass.
        cell->SetColorAsDefault();
        label->Color = Color::Transparent;
        c.set(*cell);
        // The resting colour and the letter colour change the moment the state is set.
        EXPECT_EQ(cell->OriginalColor(), c.resting);
        EXPECT_EQ(label->Color, c.letter);
        if (c.tweenFrames == 0) {
            EXPECT_EQ(background->Color, c.shown);
        } else {
            EXPECT_EQ(background->Color, setup.DefaultColor) << "a tween takes its first step in the next frame";
            // A 60-frame tween is looked at after 59 frames and again after the 60th, which
            // catches one that ends too early as well as one that ends too late. The last
            // comparison is exact: the tween must land on its target, not near it.
            Frames(c.tweenFrames - 1);
            EXPECT_FALSE(Near(background->Color, c.shown)) << "still on its way one frame before the end";
            EXPECT_EQ(background->Color.a, 1.0f) << "opacity is forced to 1 at every step";
            Frame();
            EXPECT_EQ(background->Color, c.shown);
        }
        Frames(5);
        EXPECT_EQ(background->Color, c.shown) << "nothing moves once settled";
    }
}

TEST_F(GridCell, AStateSetDuringATweenStartsFromTheShownColourAndStopsTheEarlierTween)
{
    cell->SetColorAsDefault();
    cell->SetColorAsHighligted();
    Frame();
    const Color midway = background->Color;
    // One of three frames has passed, so red has gone a third of the way from 0.95 to 0.7, to
    // about 0.867.
    EXPECT_TRUE(Near(midway, Color::Lerp(setup.DefaultColor, setup.HighlightedColor, 1.0f / 3).WithAlpha(1)));

    // The found sweep reaches the cell while its 0.05 s highlight tween runs.
    cell->SetColorAsFound();
    EXPECT_EQ(background->Color, midway);
    Frame();
    // The new tween starts from that midway colour: red moves a sixtieth of the way from 0.867 to
    // 0.3, to about 0.857. Starting from the default colour would make a visible jump.
    EXPECT_TRUE(Near(background->Color, Color::Lerp(midway, setup.FoundColor, 1.0f / 60).WithAlpha(1)));
    Frames(3); // the highlight tween would have ended here
    EXPECT_FALSE(Near(background->Color, setup.HighlightedColor));
    // 1 + 3 + 56 frames make up the 60 of the found tween, counted from the moment it was set.
    Frames(56);
    EXPECT_EQ(background->Color, setup.FoundColor.WithAlpha(1));
}

TEST_F(GridCell, AnImmediateStateDuringATweenIsNotOverwrittenLater)
{
    // The end of a selection resets a cell whose highlight, or closing-word colour, is on its way.
    struct Case { const char* name; void (CellController::*start)(); int framesBefore; };
    const Case cases[] = {
        {"highlight", &CellController::SetColorAsHighligted, 1},
        {"remaining", &CellController::SetColorAsRemaining, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        cell->SetColorAsDefault();
        std::invoke(c.start, *cell);
        Frames(c.framesBefore);
        cell->ResetColorToOriginal();
        EXPECT_EQ(background->Color, setup.DefaultColor);
        // The remaining-word tween had 50 of its 60 frames left and the highlight 2 of its 3, so
        // 70 frames outlast either one had it kept running.
        for (int frame = 0; frame < 70; ++frame) {
            Frame();
            ASSERT_EQ(background->Color, setup.DefaultColor) << "the stopped tween stepped again, frame " << frame;
        }
    }
}

TEST_F(GridCell, ATranslucentRestingColourShowsOpaqueAfterItsTweenAndTranslucentAfterAReset)
{
    // The test proves something only while the found colour is see-through: with an opaque one,
    // the tweened and the reset background would be equal.
    ASSERT_LT(setup.FoundColor.a, 1.0f);
    cell->SetColorAsDefault();
    EXPECT_EQ(background->Color.a, setup.DefaultColor.a) << "at once, with the colour's own opacity";
    cell->SetColorAsFound();
    Frames(60);
    EXPECT_EQ(background->Color, setup.FoundColor.WithAlpha(1));
    cell->SetColorAsHighligted();
    Frames(3);
    // The highlight left the resting colour alone, so the reset goes back to the found colour, at
    // once and with its opacity of 0.25.
    cell->ResetColorToOriginal();
    EXPECT_EQ(background->Color, setup.FoundColor);
}

TEST_F(GridCell, TheFirstLetterColourOfTheLetterLastsUntilTheNextState)
{
    cell->SetColorAsDefault();
    cell->SetColorAsFirstLetter();
    EXPECT_EQ(label->Color, setup.FirstLetterFontColor);
    Frames(30);
    EXPECT_EQ(label->Color, setup.FirstLetterFontColor);
    cell->ResetColorToOriginal();
    EXPECT_EQ(label->Color, setup.DefaultFontColor);
    EXPECT_EQ(background->Color, setup.DefaultColor);
}

TEST_F(GridCell, AResetBeforeAnyRestingStateShowsTransparentBlack)
{
    // White beforehand makes sure that the transparent colour seen next was written by the reset.
    background->Color = Color::White;
    cell->ResetColorToOriginal();
    EXPECT_EQ(background->Color, Color::Transparent);
    EXPECT_EQ(cell->OriginalColor(), Color::Transparent);
}

TEST_F(GridCell, TheLetterIsShownWhole)
{
    // Some letters are several code points: "क्षि" has four, in twelve bytes of UTF-8, and would
    // be cut by code that takes one character. None begins with the short i sign, so the label
    // shows the same text that was set.
    for (const char* letter : {"A", "ш", "क्षि", "ギ", "한"}) {
        cell->SetLetter(letter);
        EXPECT_EQ(cell->Letter(), letter);
        EXPECT_EQ(label->Text, letter);
    }
}

namespace {

// A cell made by the game's board view builder, with its animator and scale-up clip.
class CellAnimation : public ::testing::Test, public GridTests::GridWorld {
protected:
    CellAnimation()
    {
        // Build has to come before Deal, which reads the difficulty from the built controller and
        // passes on the game that Build created.
        Build(Difficulties::Easy);
        Deal();
        cell = &At(3, 3);
        animator = cell->animator;
        rect = cell->Object().GetComponent<Platform::UI::RectTransform>();
    }
    // Whole 60 fps frames of the scene (RunFor counts clock ticks, which are a little shorter).
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }
    CellController* cell = nullptr;
    Platform::UI::Animator* animator = nullptr;
    Platform::UI::RectTransform* rect = nullptr;
};

} // namespace

TEST_F(CellAnimation, TheAnimatorIsSwitchedOffThreeSecondsAfterEachCallNotPostponed)
{
    ASSERT_NE(animator, nullptr);
    EXPECT_FALSE(animator->Enabled()) << "idle cells do not animate";
    cell->Animate();
    EXPECT_TRUE(animator->Enabled());
    EXPECT_TRUE(animator->IsTriggerSet("BoardCell_LetterScaleUp"));
    Frames(60);
    cell->Animate();
    // The second call came at frame 60. The loop runs frames 61 to 179, so the next one is frame
    // 180, three seconds after the first call.
    for (int frame = 61; frame < 180; ++frame) {
        Frame();
        ASSERT_TRUE(animator->Enabled()) << "frame " << frame;
    }
    Frame(); // 3 s after the first call
    EXPECT_FALSE(animator->Enabled()) << "the second call did not postpone the first one's switch-off";

    // Each call has its own switch-off: the second one's, at 4 s, cuts a third call's animation.
    Frames(30);
    cell->Animate();
    // The third call comes at frame 210 and these frames lead to 239. The second call's switch-off
    // is due at 60 + 180 = 240, when the third animation is only half a second old.
    Frames(29);
    EXPECT_TRUE(animator->Enabled());
    Frame();
    EXPECT_FALSE(animator->Enabled());
    EXPECT_EQ(rect->LocalScale.x, 1.0f) << "a cut scale-up does not leave the cell enlarged";
}

TEST_F(CellAnimation, TheScaleUpGrowsTheCellAndIsOverWithinASecond)
{
    cell->Animate();
    float peak = 1;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        peak = std::max(peak, rect->LocalScale.x);
        EXPECT_EQ(rect->LocalScale.x, rect->LocalScale.y);
    }
    // The peak started at 1, so a larger value can only come from the clip. The exact 1 below
    // shows that the cell is back at its size by frame 60.
    EXPECT_GT(peak, 1.1f);
    EXPECT_EQ(rect->LocalScale.x, 1.0f);
    EXPECT_EQ(rect->LocalScale.y, 1.0f);
}

TEST_F(CellAnimation, FoundAndClosingWordColoursAnimateTheOthersDoNot)
{
    struct Case { const char* name; void (CellController::*set)(); bool animates; };
    const Case cases[] = {
        {"found", &CellController::SetColorAsFound, true},
        {"remaining", &CellController::SetColorAsRemaining, true},
        {"tip", &CellController::SetColorAsTip, false},
        {"highlighted", &CellController::SetColorAsHighligted, false},
        {"first letter", &CellController::SetColorAsFirstLetter, false},
        {"default", &CellController::SetColorAsDefault, false},
    };
    for (const auto& c : cases) {
        // A switch-off comes 3 s after its call, so 3.1 s clears the one left by the previous
        // case. An animator found enabled below was then enabled by this case.
        RunFor(3.1); // every earlier switch-off has run
        ASSERT_FALSE(animator->Enabled());
        std::invoke(c.set, *cell);
        EXPECT_EQ(animator->Enabled(), c.animates) << c.name;
    }
}

TEST_F(CellAnimation, LaterColourStatesDoNotCancelTheSwitchOff)
{
    cell->SetColorAsFound();
    Frames(30);
    cell->SetColorAsHighligted(); // a ray passes over the found cell
    Frames(30);
    cell->ResetColorToOriginal();
    cell->SetColorAsTip();
    // 30 + 30 + 119 = 179 frames after the found state, so the switch-off falls in the very next
    // one. The states set in between stop the colour tween but leave the switch-off waiting.
    Frames(119);
    EXPECT_TRUE(animator->Enabled());
    Frame();
    EXPECT_FALSE(animator->Enabled());
}

// The short i sign is a combining mark and needs a base to sit on. DisplayedLetter puts a no-break
// space in front when the text begins with the sign and more follows: U+093F U+0915 becomes U+00A0
// U+093F U+0915. The sign alone and the empty text come back unchanged.
TEST(CellLetters, ALetterBeginningWithTheShortISignGetsASilentBaseOnScreen)
{
    struct Case { const char* letter; const char* shown; };
    const Case cases[] = {
        {"\u093F\u0932\u094D", "\u00A0\u093F\u0932\u094D"}, // the sign, then its consonant with a virama
        {"\u093F\u0915", "\u00A0\u093F\u0915"},
        {"\u0915\u093F", "\u0915\u093F"}, // a sign after its consonant is drawn as it is
        {"\u0915", "\u0915"},
        {"a", "a"},
        {"\u093F", "\u093F"}, // a sign alone is never a letter of a board; left as it is
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Tandorel::CellController::DisplayedLetter(c.letter), c.shown) << c.letter;
}
