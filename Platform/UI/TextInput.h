#pragma once

#include "Platform/Core/Event.h"
#include "Platform/Input/KeyboardHandler.h"
#include "Platform/Input/PointerHandler.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Label.h"

#include <array>
#include <string>

namespace Platform::UI {

class Label;

// Whether a setter runs the listeners of the change it makes.
enum class Notify { Yes, No };

// A single-line text field. A press on it takes the keyboard focus (and starts the system's
// text entry, so input methods compose into it); with SelectAllOnFocus the whole text is then
// selected, so typing replaces it. Typing inserts at the caret (replacing a selection), up to
// CharacterLimit code points; line breaks are dropped. Backspace, Delete, Left, Right, Home and
// End edit and move as usual (with Shift they select); Enter submits and ends the edit; Escape
// or a press elsewhere ends it. Text an input method is still composing shows at the caret but
// is not part of Text until committed.
//
// TextComponent shows the text (as typed: markup is not read); Placeholder shows while the field
// is empty. The field draws its selection and blinking caret itself, in Color.
class TextInput final : public GraphicOf<TextInput>, public Input::PointerHandler, public Input::KeyboardHandler {
public:
    TextInput();

    Label* TextComponent = nullptr;
    Label* Placeholder = nullptr;
    int CharacterLimit = 0; // code points; 0 for none
    bool Interactable = true;
    bool SelectAllOnFocus = true;
    Platform::Color SelectionColor{0.36f, 0.49f, 0.98f, 0.3f};
    float CaretWidth = 4; // units

    Event<const std::string&> OnValueChanged;
    // When the edit ends, by Enter, Escape or the focus going elsewhere.
    Event<const std::string&> OnEndEdit;
    // When Enter is pressed.
    Event<const std::string&> OnSubmit;

    const std::string& GetText() const { return text; }
    void SetText(const std::string& value, Notify notify = Notify::Yes);

    bool IsFocused() const { return focused; }
    // Takes the keyboard focus (through the current pointer router), or gives it up.
    void Focus();
    void Blur();

    // Positions in code points: the caret, and the other end of the selection.
    int CaretPosition() const { return caret; }
    int SelectionAnchor() const { return anchor; }
    std::string SelectedText() const;
    const std::string& Composition() const { return composition; }

    bool TakesPointerEvent(Input::PointerEventKind kind) const override;
    bool OnPointerEvent(Input::PointerEventKind kind, Input::PointerEventData& data) override;
    void OnKey(const Input::KeyInput& key) override;
    void OnTypedText(const Input::TypedText& typed) override;
    void OnComposition(const Input::CompositionText& composing) override;
    void OnFocusChanged(bool focused) override;

    void Draw(const DrawContext& context) override;

protected:
    void OnShown() override { Show(); }
    void OnHidden() override;
    void OnFrame(float frameSeconds) override;

private:
    bool CanEdit() const;
    void Replace(int from, int to, const std::u32string& with);
    void Changed();
    void Show();
    // The x of a caret position in the text label's own units, before the field's scroll.
    float CaretX(int position) const;
    float MeasureCaretX(int position) const;
    // Keeps the caret inside the text label's rectangle, moving a left-aligned text that is
    // wider than its rectangle sideways (the builder clips it to the field).
    void FollowCaret();

    // The last positions measured, so a field that only blinks lays no text out.
    struct MeasuredCaret {
        std::string text;
        float fontSize = 0;
        bool bold = false;
        float left = 0; // the label's own rectangle, which the caret is measured from
        float width = -1;
        TextAlignment alignment = TextAlignment::Left;
        int position = -1;
        float x = 0;
    };
    mutable std::array<MeasuredCaret, 3> measured; // the anchor, the caret and the end
    mutable size_t nextMeasured = 0;
    // The part of the text the label shows: at most MaxShownChars code points from shownFrom,
    // the caret always among them (a name of thousands of letters would make a run too wide
    // to draw), with the composition at the caret.
    static constexpr size_t MaxShownChars = 200;
    std::u32string ShownChars() const;
    int shownFrom = 0;
    float scroll = 0;     // units the text is moved to the left
    float baseX = 0;      // the text label's own anchored x, before any scroll
    bool hasBaseX = false;

    std::u32string chars;
    std::string text;
    std::string composition;
    int caret = 0;
    int anchor = 0;
    bool focused = false;
    float blink = 0;
};

} // namespace Platform::UI
