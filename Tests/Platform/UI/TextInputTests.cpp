/*
 * Types, taps and presses keys in a single-line text field and checks its text, selection, caret,
 * listener calls and the part of the text its label shows. Input is queued on the canvas's router
 * and reaches the field in the frame that the helpers step right after, so state can be read as
 * soon as a helper returns. Typing needs focus, which a tap on the field gives. GetText is the
 * whole committed value, while Shown is what the label holds, which may include composed text or
 * just a stretch of a long value.
 */
#include "UiFixture.h"

#include "Platform/UI/Label.h"
#include "Platform/UI/TextInput.h"

using namespace Platform;
using namespace Platform::UI;
using Platform::Input::Key;
using Platform::Input::KeyInput;

namespace {

class TextFields : public TandorelTests::UiFixture {
protected:
    void SetUp() override
    {
        // A Panel rather than a Box, since the field needs an Image for taps to hit it.
        auto& object = Panel(Root(), "Nickname", {0.5f, 0.5f}, {0, 0}, {600, 100});
        field = &object.AddComponent<TextInput>();
        auto& text = object.CreateChild("Text");
        // The insets of 20 on the left and right leave 560 of the field's 600 units, the visible
        // width that the caret tests count on.
        text.AddComponent<RectTransform>().Stretch({20, 10, 20, 10});
        field->TextComponent = &text.AddComponent<Label>();
        field->TextComponent->Alignment = TextAlignment::Left;
        field->TextComponent->FontSize = 20; // 10 units a character
        auto& hint = object.CreateChild("Placeholder");
        hint.AddComponent<RectTransform>().Stretch();
        field->Placeholder = &hint.AddComponent<Label>();
        field->Placeholder->Text = "Your nickname";
        field->OnValueChanged.AddListener([this](const std::string& t) { log.push_back("changed: " + t); });
        field->OnEndEdit.AddListener([this](const std::string& t) { log.push_back("end: " + t); });
        field->OnSubmit.AddListener([this](const std::string& t) { log.push_back("submit: " + t); });
        Frame();
    }

    // The scene goes after this fixture's log: no listener may write to it then.
    void TearDown() override
    {
        field->OnValueChanged.RemoveAllCodeListeners();
        field->OnEndEdit.RemoveAllCodeListeners();
        field->OnSubmit.RemoveAllCodeListeners();
    }

    void Type(const std::string& text)
    {
        canvas_().Router().Enqueue(Input::TypedText{text});
        Frame();
    }
    void Press(Key key, bool shift = false)
    {
        canvas_().Router().Enqueue(KeyInput{key, shift});
        Frame();
    }
    void Tap(Vec2 at)
    {
        // Press and release are queued together and handled in one frame, in that order.
        Down(at);
        Up(at);
        Frame();
    }
    std::string Shown() const { return field->TextComponent->Text; }

    TextInput* field = nullptr;
    // The listeners append here in the order they are called, so comparing the whole list checks
    // order and number of calls as well as text. As a member of the derived class it is destroyed
    // before the base fixture's scene.
    std::vector<std::string> log;
};

} // namespace

TEST_F(TextFields, ATapFocusesSelectsAllAndTypingReplacesIt)
{
    field->SetText("Guest_0042", Notify::No);
    EXPECT_TRUE(log.empty()) << "a silent set runs no listener";
    EXPECT_FALSE(field->Placeholder->Object().ActiveSelf());
    Type("ignored");
    EXPECT_EQ(field->GetText(), "Guest_0042") << "not focused: typing goes nowhere";

    // The tap selects the whole text, so the next typing replaces "Guest_0042" instead of adding
    // to it; typing after that has no selection and appends.
    Tap({540, 960});
    EXPECT_TRUE(field->IsFocused());
    EXPECT_EQ(canvas_().Router().Focus(), field);
    EXPECT_EQ(field->SelectedText(), "Guest_0042");
    Type("Мария");
    EXPECT_EQ(field->GetText(), "Мария");
    EXPECT_EQ(field->CaretPosition(), 5) << "in code points";
    Type(" 한국");
    EXPECT_EQ(Shown(), "Мария 한국");
    EXPECT_EQ(log, (std::vector<std::string>{"changed: Мария", "changed: Мария 한국"}));
}

TEST_F(TextFields, KeysEditAndMoveAndShiftSelects)
{
    Tap({540, 960});
    Type("abcdef");
    // Two steps left put the caret between d and e. Backspace takes the character before it and
    // Delete the one after, so the two presses remove d and then e.
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Backspace); // removes d
    EXPECT_EQ(field->GetText(), "abcef");
    Press(Key::Delete); // removes e
    EXPECT_EQ(field->GetText(), "abcf");
    Press(Key::Home);
    Press(Key::Right, true);
    Press(Key::Right, true);
    EXPECT_EQ(field->SelectedText(), "ab");
    Type("X");
    EXPECT_EQ(field->GetText(), "Xcf");
    Press(Key::End);
    Press(Key::SelectAll);
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "");
    EXPECT_TRUE(field->Placeholder->Object().ActiveSelf()) << "the placeholder shows while empty";
    Type("two\nlines");
    EXPECT_EQ(field->GetText(), "twolines") << "a single line";
}

TEST_F(TextFields, TheCharacterLimitCountsCodePoints)
{
    field->CharacterLimit = 4;
    Tap({540, 960});
    Type("हिन्दी"); // six code points
    EXPECT_EQ(field->GetText(), "हिन्");
    // Backspace removes one code point, the trailing sign, and not the whole visible cluster. That
    // leaves three of the four allowed, so only the "a" of "abc" fits.
    Press(Key::Backspace);
    Type("abc");
    EXPECT_EQ(field->GetText(), "हिनa");
    field->SetText("too long for it");
    EXPECT_EQ(field->GetText(), "too ");
}

TEST_F(TextFields, EnterSubmitsAndAPressElsewhereEndsTheEdit)
{
    Tap({540, 960});
    Type("Ana");
    // Enter reports the submit first and the end of the edit second, then focus is dropped; a
    // press elsewhere, further down, ends the edit with no submit.
    Press(Key::Enter);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(canvas_().Router().Focus(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"changed: Ana", "submit: Ana", "end: Ana"}));
    log.clear();
    Tap({540, 960});
    Type("Bo");
    // The field covers 910 to 1010 down the canvas, so a tap at 200 misses it.
    Tap({540, 200}); // outside the field
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(log, (std::vector<std::string>{"changed: Bo", "end: Bo"}));
    field->Interactable = false;
    Tap({540, 960});
    EXPECT_FALSE(field->IsFocused());
}

TEST_F(TextFields, ComposedTextShowsAtTheCaretUntilCommitted)
{
    Tap({540, 960});
    Type("ab");
    Press(Key::Left);
    // The caret stands between a and b, so the composed text appears there in the label while the
    // value stays "ab". The typed text that follows takes the composition's place instead of
    // joining it.
    canvas_().Router().Enqueue(Input::CompositionText{"かな", 2});
    Frame();
    EXPECT_EQ(Shown(), "aかなb");
    EXPECT_EQ(field->GetText(), "ab");
    EXPECT_EQ(field->Composition(), "かな");
    Type("仮名");
    EXPECT_EQ(field->GetText(), "a仮名b");
    EXPECT_EQ(Shown(), "a仮名b");
    EXPECT_TRUE(field->Composition().empty());
}

TEST_F(TextFields, MarkupIsShownAsTyped)
{
    Tap({540, 960});
    Type("<b>bold</b>");
    EXPECT_FALSE(field->TextComponent->RichText);
    // Had the tags been read as markup, they would be missing from the run's text; here one run
    // holds them literally.
    EXPECT_EQ(field->TextComponent->Layout().lines.at(0).runs.at(0).text, "<b>bold</b>");
}

TEST_F(TextFields, ATextWiderThanTheFieldMovesToKeepTheCaretInSight)
{
    Tap({540, 960});
    auto& text = *field->TextComponent->Object().GetComponent<RectTransform>();
    const float inside = text.LocalRect().width; // 560 units: 56 characters
    // The label is wider than its 560 units by 440, so it slides left by that plus the caret's own
    // width, which keeps the caret itself inside.
    Type(std::string(100, 'w'));
    // The caret at the end, 1000 units in, stands at the field's right edge.
    EXPECT_FLOAT_EQ(text.AnchoredPosition.x, -(1000 - inside + field->CaretWidth));
    Press(Key::Home);
    EXPECT_FLOAT_EQ(text.AnchoredPosition.x, 0);
    // Moving right stays put until the caret would leave the field.
    for (int i = 0; i < 60; ++i) Press(Key::Right);
    // From Home the first 56 characters fit without a move. At 60 the caret is 600 units in, so
    // the label slides by 40 plus the caret's width.
    EXPECT_FLOAT_EQ(text.AnchoredPosition.x, -(600 - inside + field->CaretWidth));
    // A shorter text needs no move.
    field->SetText("short");
    Frame();
    EXPECT_FLOAT_EQ(text.AnchoredPosition.x, 0);
}

TEST_F(TextFields, TheCaretFollowsTheTextWhenItsLabelIsPlacedAnew)
{
    Tap({540, 960});
    auto& text = *field->TextComponent->Object().GetComponent<RectTransform>();
    const float inside = text.LocalRect().width;
    Type(std::string(100, 'w'));
    ASSERT_FLOAT_EQ(text.AnchoredPosition.x, -(1000 - inside + field->CaretWidth));
    // The same width about another pivot: the label's own rectangle starts elsewhere, and the
    // caret, measured from there, still stands at the field's right edge.
    text.Pivot = {0, 0.5f};
    // Left then Right brings the caret back to the same index while making the field work out its
    // placement again with the new pivot, so the expected offset is unchanged.
    Press(Key::Left);
    Press(Key::Right);
    EXPECT_FLOAT_EQ(text.AnchoredPosition.x, -(1000 - inside + field->CaretWidth));
}

TEST_F(TextFields, AVeryLongTextShowsThePartAroundTheCaret)
{
    Tap({540, 960});
    std::string name;
    // The repeating alphabet makes the stretches compared below differ: the one from 0 starts with
    // a, the one from 800 with u, as 800 % 26 is 20.
    for (int i = 0; i < 1000; ++i) name += static_cast<char>('a' + i % 26);
    Type(name);
    EXPECT_EQ(field->GetText(), name);
    // The end, where the caret is, with no more than a few hundred letters.
    EXPECT_LE(Shown().size(), 200u);
    // The label gets the last 200 letters while the value keeps 1000; after Home it gets the first
    // 200, with the label back at offset 0.
    EXPECT_EQ(Shown(), name.substr(800));
    Type("!");
    EXPECT_EQ(Shown().back(), '!');
    Press(Key::Home);
    EXPECT_EQ(Shown(), name.substr(0, 200));
    EXPECT_FLOAT_EQ(field->TextComponent->Object().GetComponent<RectTransform>()->AnchoredPosition.x, 0);
    // Selecting everything and typing replaces all of it.
    Press(Key::SelectAll);
    Type("x");
    EXPECT_EQ(field->GetText(), "x");
    EXPECT_EQ(Shown(), "x");
}
