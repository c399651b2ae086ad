/*
 * Edits a single line of text and shows it through a separate label, with a caret, a selection and
 * the input method's unfinished composition. The text is held as code points in `chars`, which
 * `caret` and `anchor` index, with a UTF-8 copy in `text` for callers and events. Typing and
 * deleting pass through Replace and Changed, and Show then refreshes the label and placeholder.
 * Each frame FollowCaret slides the label to keep the caret in sight, and Draw paints the
 * selection or caret at positions from CaretX, which depend on what Show last put into the label.
 */
#include "Platform/UI/TextInput.h"

#include "Platform/Input/PointerRouter.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/RichText.h"
#include "Platform/Text/TextLayout.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Text/Utf.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Painter.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

using Input::Key;
using Input::PointerEventKind;

namespace {

// Half of the blink cycle: the caret shows while `blink` is below this and hides until twice this,
// 1.06 seconds, when the count starts over.
constexpr float BlinkSeconds = 0.53f;

// One element per code point lets the caret step over whole characters such as "é", which takes
// two bytes in UTF-8.
std::u32string Decode(std::string_view utf8)
{
    std::u32string out;
    ::Platform::Text::ForEachCodePoint(utf8, [&](char32_t c) { out.push_back(c); });
    return out;
}

std::string Encode(std::u32string_view chars)
{
    std::string out;
    for (char32_t c : chars) ::Platform::Text::AppendUtf8(out, c);
    return out;
}

bool IsLeftAligned(TextAlignment a) { return a == TextAlignment::TopLeft || a == TextAlignment::Left || a == TextAlignment::BottomLeft; }
bool IsRightAligned(TextAlignment a) { return a == TextAlignment::TopRight || a == TextAlignment::Right || a == TextAlignment::BottomRight; }

} // namespace

TextInput::TextInput() { Color = {0.18f, 0.2f, 0.25f, 1}; }

// Line breaks are dropped before the limit is applied, so they do not use up room; a limit of zero
// or less means none. The caret goes to the end, and the event runs last, when text and label
// already agree.
void TextInput::SetText(const std::string& value, Notify notify)
{
    std::u32string next;
    for (char32_t c : Decode(value))
        if (c != U'\n' && c != U'\r') next.push_back(c);
    if (CharacterLimit > 0 && static_cast<int>(next.size()) > CharacterLimit) next.resize(static_cast<size_t>(CharacterLimit));
    bool changed = next != chars;
    chars = std::move(next);
    text = Encode(chars);
    caret = anchor = static_cast<int>(chars.size());
    Show();
    if (changed && notify == Notify::Yes) OnValueChanged.Invoke(text);
}

std::string TextInput::SelectedText() const
{
    int from = std::min(caret, anchor), to = std::max(caret, anchor);
    return Encode(std::u32string_view(chars).substr(static_cast<size_t>(from), static_cast<size_t>(to - from)));
}

bool TextInput::CanEdit() const { return Interactable && GroupsAllowInteraction(Object()); }

void TextInput::Focus()
{
    if (!CanEdit()) return;
    if (auto* router = Input::PointerRouter::Current())
        router->SetFocus(this);
    else
        OnFocusChanged(true);
}

void TextInput::Blur()
{
    if (!focused) return;
    auto* router = Input::PointerRouter::Current();
    // Focus that the router has given to something else must not be taken away, so in that case
    // only this field's own state is ended.
    if (router && router->Focus() == this)
        router->SetFocus(nullptr);
    else
        OnFocusChanged(false);
}

void TextInput::OnFocusChanged(bool nowFocused)
{
    // A repeated notice does nothing, so OnEndEdit runs once for each loss of focus.
    if (nowFocused == focused) return;
    focused = nowFocused;
    blink = 0;
    composition.clear();
    if (focused) {
        caret = static_cast<int>(chars.size());
        // With the anchor at 0 and the caret at the end everything is selected, and the first
        // typed character replaces the old text.
        anchor = SelectAllOnFocus ? 0 : caret;
    } else {
        anchor = caret;
        OnEndEdit.Invoke(text);
    }
    Show();
}

bool TextInput::TakesPointerEvent(PointerEventKind kind) const
{
    return kind == PointerEventKind::PointerDown || kind == PointerEventKind::PointerUp || kind == PointerEventKind::PointerClick;
}

bool TextInput::OnPointerEvent(PointerEventKind kind, Input::PointerEventData&)
{
    if (kind != PointerEventKind::PointerDown || !CanEdit()) return false;
    if (!focused) Focus();
    return true;
}

// Swaps the characters from `from` up to but not including `to` for `with`; an empty `with`
// deletes. The range must be ordered and lie within `chars`. The selection collapses behind the
// inserted text.
void TextInput::Replace(int from, int to, const std::u32string& with)
{
    std::u32string inserted;
    for (char32_t c : with)
        if (c != U'\n' && c != U'\r' && c != U'\t') inserted.push_back(c);
    if (CharacterLimit > 0) {
        // The replaced characters free their room: with a limit of 10, 8 characters and 3 of them
        // selected, 5 new ones fit and the rest is cut off. The room is negative when the text is
        // already over the limit, and then nothing is inserted.
        int room = CharacterLimit - (static_cast<int>(chars.size()) - (to - from));
        if (room < static_cast<int>(inserted.size())) inserted.resize(static_cast<size_t>(std::max(0, room)));
    }
    chars.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), inserted);
    caret = anchor = from + static_cast<int>(inserted.size());
    Changed();
}

void TextInput::Changed()
{
    std::string next = Encode(chars);
    blink = 0;
    // `text` still holds the state before the edit here. Replacing a selected "a" with "a"
    // therefore raises no event.
    bool changed = next != text;
    text = std::move(next);
    Show();
    if (changed) OnValueChanged.Invoke(text);
}

void TextInput::OnTypedText(const Input::TypedText& typed)
{
    if (!focused || !CanEdit()) return;
    // The finished text takes the place of the composition, which would otherwise show beside it.
    composition.clear();
    Replace(std::min(caret, anchor), std::max(caret, anchor), Decode(typed.text));
}

void TextInput::OnComposition(const Input::CompositionText& composing)
{
    if (!focused) return;
    // The composition is only shown at the caret; `chars` stays unchanged until typed text
    // arrives.
    composition = composing.text;
    blink = 0;
    Show();
}

void TextInput::OnKey(const Input::KeyInput& key)
{
    if (!focused) return;
    int size = static_cast<int>(chars.size());
    int from = std::min(caret, anchor), to = std::max(caret, anchor);
    auto move = [&](int position) {
        caret = std::clamp(position, 0, size);
        // With shift held the anchor stays behind, and the selection grows or shrinks with the
        // caret.
        if (!key.shift) anchor = caret;
        blink = 0;
        Show();
    };
    // Deleting needs CanEdit, while moving and selecting need only the focus.
    switch (key.key) {
    case Key::Backspace:
        if (!CanEdit()) return;
        if (from != to)
            Replace(from, to, {});
        else if (caret > 0)
            Replace(caret - 1, caret, {});
        break;
    case Key::Delete:
        if (!CanEdit()) return;
        if (from != to)
            Replace(from, to, {});
        else if (caret < size)
            Replace(caret, caret + 1, {});
        break;
    case Key::Left:
        // Without shift, an arrow key first collapses a selection to its edge: with 2 to 5
        // selected, Left goes to 2 and Right to 5.
        move(!key.shift && from != to ? from : caret - 1);
        break;
    case Key::Right:
        move(!key.shift && from != to ? to : caret + 1);
        break;
    case Key::Home: move(0); break;
    case Key::End: move(size); break;
    case Key::SelectAll:
        anchor = 0;
        caret = size;
        Show();
        break;
    case Key::Enter:
        // Submitting comes before Blur, so OnSubmit runs ahead of OnEndEdit.
        OnSubmit.Invoke(text);
        Blur();
        break;
    case Key::Escape: Blur(); break;
    case Key::Copy:
    case Key::Cut:
    case Key::Paste:
        break;
    }
}

void TextInput::OnHidden()
{
    if (focused) Blur();
}

void TextInput::OnFrame(float frameSeconds)
{
    if (focused) blink = std::fmod(blink + frameSeconds, 2 * BlinkSeconds);
    FollowCaret();
}

void TextInput::FollowCaret()
{
    if (!TextComponent) return;
    auto* rect = TextComponent->Object().GetComponent<RectTransform>();
    if (!rect) return;
    // The label's first x is kept as the unscrolled place. Later scrolling is counted from it, so
    // another x given to the label afterwards is overwritten.
    if (!hasBaseX) {
        baseX = rect->AnchoredPosition.x;
        hasBaseX = true;
    }
    // Only left-aligned text scrolls; other alignments go back to the unscrolled place.
    float next = 0;
    if (IsLeftAligned(TextComponent->Alignment)) {
        Rect local = rect->LocalRect();
        float x = CaretX(caret);
        // Changes the scroll only as far as the caret needs. In a label from 0 to 200 with a caret
        // 2 wide at 250, any scroll from 52 to 250 will do, so 0 becomes 52 and 100 stays.
        next = std::clamp(scroll, x - local.XMax() + CaretWidth, x - local.x);
        // Never more than the text needs: no empty room after its end.
        float end = CaretX(static_cast<int>(chars.size()));
        next = std::clamp(next, 0.0f, std::max(0.0f, end - local.XMax() + CaretWidth));
        if (chars.empty() && composition.empty()) next = 0;
    }
    if (next != scroll || rect->AnchoredPosition.x != baseX - next) {
        scroll = next;
        rect->AnchoredPosition.x = baseX - scroll;
    }
}

void TextInput::Show()
{
    if (TextComponent) {
        // Typed markup must appear as plain characters, and the caret measurement counts on a
        // single line.
        TextComponent->RichText = false;
        TextComponent->Wrapping = false;
        // A very long text shows the part around the caret.
        int size = static_cast<int>(chars.size());
        int room = static_cast<int>(MaxShownChars);
        // The window moves only when the caret leaves it. With 1000 characters, room for 300 and
        // the caret at 700, a window starting at 0 moves to 400 and one starting at 500 stays.
        if (size <= room)
            shownFrom = 0;
        else
            shownFrom = std::clamp(std::clamp(shownFrom, caret - room, caret), 0, size - room);
        TextComponent->Text = Encode(ShownChars());
    }
    if (Placeholder) Placeholder->Object().SetActive(chars.empty() && composition.empty());
}

std::u32string TextInput::ShownChars() const
{
    size_t from = std::min(static_cast<size_t>(shownFrom), chars.size());
    std::u32string shown = chars.substr(from, MaxShownChars);
    // The composition is added on top of the window, so the result can be longer than
    // MaxShownChars.
    if (!composition.empty())
        shown.insert(std::min(static_cast<size_t>(std::max(0, caret - shownFrom)), shown.size()), Decode(composition));
    return shown;
}

// The caret's x in the label's own coordinates, unscrolled. A miss means laying out the text
// again, and FollowCaret can ask twice a frame, so recent results are kept and looked up first.
float TextInput::CaretX(int position) const
{
    if (!TextComponent) return 0;
    auto* rect = TextComponent->Object().GetComponent<RectTransform>();
    Rect local = rect ? rect->LocalRect() : Rect {};
    bool bold = HasStyle(TextComponent->FontStyle, FontStyles::Bold);
    for (const auto& m : measured)
        if (m.position == position && m.fontSize == TextComponent->FontSize && m.bold == bold && m.left == local.x &&
            m.width == local.width && m.alignment == TextComponent->Alignment && m.text == TextComponent->Text)
            return m.x;
    // The slots are filled in turn, so a new result overwrites the oldest one.
    MeasuredCaret& slot = measured[nextMeasured];
    nextMeasured = (nextMeasured + 1) % measured.size();
    slot = {TextComponent->Text, TextComponent->FontSize, bold, local.x, local.width, TextComponent->Alignment, position, MeasureCaretX(position)};
    return slot.x;
}

float TextInput::MeasureCaretX(int position) const
{
    if (!TextComponent) return 0;
    auto* rect = TextComponent->Object().GetComponent<RectTransform>();
    if (!rect) return 0;
    // The width is where the last run of the first line ends, or 0 when the layout yields no line
    // or run.
    auto width = [&](std::u32string_view part) {
        if (part.empty()) return 0.0f;
        ::Platform::Text::TextLayoutSettings settings;
        settings.fontSize = TextComponent->FontSize;
        settings.bold = HasStyle(TextComponent->FontStyle, FontStyles::Bold);
        settings.wrap = false;
        auto block = ::Platform::Text::LayoutText({{Encode(part)}}, settings, ::Platform::Text::TextShaper::Current());
        return block.lines.empty() ? 0.0f : block.lines[0].runs.empty() ? 0.0f
                                                                          : block.lines[0].runs.back().x + block.lines[0].runs.back().width;
    };
    std::u32string shown = ShownChars();
    int windowLength = static_cast<int>(std::min(chars.size() - static_cast<size_t>(shownFrom), MaxShownChars));
    int at = std::clamp(position - shownFrom, 0, windowLength);
    // Positions from the caret on lie behind the composition: with "abc", the caret at 1 and "xy"
    // being composed, "axybc" is shown and position 1 is measured after three characters.
    if (!composition.empty() && position >= caret) at += static_cast<int>(Decode(composition).size());
    float full = width(shown);
    Rect local = rect->LocalRect();
    // The start of the line depends on the alignment: in a label from -100 to 100, text 60 wide
    // starts at -100 left-aligned, at 40 right-aligned and at -30 centred.
    float left = local.x;
    if (IsRightAligned(TextComponent->Alignment))
        left = local.XMax() - full;
    else if (!IsLeftAligned(TextComponent->Alignment))
        left = local.x + (local.width - full) / 2;
    return left + width(std::u32string_view(shown).substr(0, static_cast<size_t>(at)));
}

void TextInput::Draw(const DrawContext& context)
{
    if (!focused || !TextComponent) return;
    auto* rect = TextComponent->Object().GetComponent<RectTransform>();
    if (!rect) return;
    RectTransform::Frame frame = rect->WorldFrame();
    float lineHeight = TextComponent->FontSize * 1.25f;
    float middle = frame.local.y + frame.local.height / 2;
    auto band = [&](float x0, float x1, Platform::Color color) {
        // The label's y runs upwards, so the corner with the larger y is the upper-left one from
        // which the filled rectangle starts.
        Vec2 a = context.viewport.WorldToPixels(frame.ToWorld({std::min(x0, x1), middle + lineHeight / 2}));
        Vec2 b = context.viewport.WorldToPixels(frame.ToWorld({std::max(x0, x1), middle - lineHeight / 2}));
        context.painter.FillRect({a.x, a.y, b.x - a.x, b.y - a.y}, color);
    };
    // Only over the part of the text that shows: the text label's rectangle, less the scroll.
    Rect local = rect->LocalRect();
    // Scrolling shifts the label itself, so the part in view moves the other way in its
    // coordinates: a label from -100 to 100 scrolled by 50 shows -50 to 150.
    auto visible = [&](float x) { return std::clamp(x, local.x + scroll, local.XMax() + scroll); };
    // A selection is drawn instead of the caret and does not blink; during a composition the caret
    // is drawn even if text is selected.
    if (caret != anchor && composition.empty())
        band(visible(CaretX(anchor)), visible(CaretX(caret)), SelectionColor.WithAlpha(SelectionColor.a * context.alpha));
    else if (blink < BlinkSeconds) {
        float x = CaretX(caret);
        band(visible(x - CaretWidth / 2), visible(x + CaretWidth / 2), DrawnColor(context.alpha));
    }
}

} // namespace Platform::UI
