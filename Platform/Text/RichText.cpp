/*
 * Turns marked-up text into styled spans in one pass from left to right. The parser remembers
 * where the current plain stretch began and flushes it to SpanBuilder, in the style then in force,
 * once a tag or entity is accepted; whatever is not accepted stays in that stretch and shows as
 * written. Bold is a depth counter and size a stack, so the two may overlap without nesting
 * properly. Stripping reuses the parser and joins its spans.
 */
#include "Platform/Text/RichText.h"

#include <charconv>

namespace Platform::Text {

namespace {

struct Style {
    bool bold = false;
    float sizeScale = 1;
    // Above 0 it replaces `sizeScale`; 0 means the size is relative.
    float absoluteSize = 0;
    bool operator==(const Style&) const = default;
};

enum class TagKind { None, BoldOpen, BoldClose, SizeOpen, SizeClose };

struct Tag {
    TagKind kind = TagKind::None;
    float value = 0;
    bool percent = false;
    size_t length = 0;
};

// Accepts only a number that fills the whole text and is above 0, so "12px", "0" and "-5" all
// fail. A size of 0 could not be told from "no absolute size".
bool ParseNumber(std::string_view text, float& value)
{
    if (text.empty()) return false;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && value > 0;
}

// Reads a tag at `text[0] == '<'`; kind None when it is not one of ours.
Tag ReadTag(std::string_view text)
{
    Tag tag;
    size_t close = text.find('>');
    if (close == std::string_view::npos) return tag;
    std::string_view inner = text.substr(1, close - 1);
    // Counts both brackets: "<size=130%>" has length 11, value 130 and `percent` set.
    tag.length = close + 1;
    if (inner == "b") {
        tag.kind = TagKind::BoldOpen;
    } else if (inner == "/b") {
        tag.kind = TagKind::BoldClose;
    } else if (inner == "/size") {
        tag.kind = TagKind::SizeClose;
    } else if (inner.starts_with("size=")) {
        std::string_view number = inner.substr(5);
        if (number.ends_with('%')) {
            tag.percent = true;
            number.remove_suffix(1);
        }
        // A bad number leaves the kind at None, so the tag is shown as written.
        if (ParseNumber(number, tag.value)) tag.kind = TagKind::SizeOpen;
    }
    return tag;
}

// The character of an entity at `text[0] == '&'`, with its length; 0 when it is not one of ours.
char ReadEntity(std::string_view text, size_t& length)
{
    static constexpr struct {
        std::string_view name;
        char character;
    } entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}};
    for (const auto& e : entities)
        if (text.starts_with(e.name)) {
            length = e.name.size();
            return e.character;
        }
    return 0;
}

class SpanBuilder {
public:
    void Append(std::string_view text, const Style& style)
    {
        if (text.empty()) return;
        // Merging here hides the cuts the parser makes: "a&lt;b" arrives as three pieces and
        // leaves as one span.
        if (!spans.empty() && spans.back().bold == style.bold && spans.back().sizeScale == style.sizeScale &&
            spans.back().absoluteSize == style.absoluteSize) {
            spans.back().text.append(text);
            return;
        }
        spans.push_back({std::string(text), style.bold, style.sizeScale, style.absoluteSize});
    }
    std::vector<TextSpan> Take() { return std::move(spans); }

private:
    std::vector<TextSpan> spans;
};

} // namespace

std::vector<TextSpan> ParseRichText(std::string_view text, bool richText)
{
    SpanBuilder builder;
    if (!richText) {
        builder.Append(text, {});
        return builder.Take();
    }
    int boldDepth = 0;
    std::vector<Style> sizeStack;
    // Bold comes from the counter alone, so the `bold` of the styles on the stack is not used.
    auto current = [&] {
        Style style = sizeStack.empty() ? Style{} : sizeStack.back();
        style.bold = boldDepth > 0;
        return style;
    };
    size_t pos = 0;
    size_t plainBegin = 0;
    // Must run before the bold depth or the size stack changes, as it gives the pending text the
    // style of this moment.
    auto flush = [&](size_t upTo) {
        builder.Append(text.substr(plainBegin, upTo - plainBegin), current());
    };
    while (pos < text.size()) {
        char c = text[pos];
        if (c == '<') {
            Tag tag = ReadTag(text.substr(pos));
            bool taken = true;
            switch (tag.kind) {
            case TagKind::BoldOpen:
                flush(pos);
                ++boldDepth;
                break;
            case TagKind::BoldClose:
                // Nothing to close, so the tag is text; flushing is left out and the stretch goes
                // on.
                if (boldDepth == 0) {
                    taken = false;
                    break;
                }
                flush(pos);
                --boldDepth;
                break;
            case TagKind::SizeOpen: {
                flush(pos);
                Style outer = sizeStack.empty() ? Style{} : sizeStack.back();
                // With "<size=50%>" around "<size=150%>" the inner scale is 0.5 * 150 / 100 =
                // 0.75; inside "<size=40>" a 50% tag gives an absolute 20.
                Style inner;
                if (tag.percent) {
                    // A percentage is of the size around it.
                    if (outer.absoluteSize > 0)
                        inner.absoluteSize = outer.absoluteSize * tag.value / 100.0f;
                    else
                        inner.sizeScale = outer.sizeScale * tag.value / 100.0f;
                } else {
                    inner.absoluteSize = tag.value;
                }
                sizeStack.push_back(inner);
                break;
            }
            case TagKind::SizeClose:
                if (sizeStack.empty()) {
                    taken = false;
                    break;
                }
                flush(pos);
                sizeStack.pop_back();
                break;
            case TagKind::None:
                taken = false;
                break;
            }
            if (taken) {
                pos += tag.length;
                plainBegin = pos;
            } else {
                // Only the '<' is passed over, so a tag further on is still found: in "<a <b>" the
                // first try reads "a <b" and fails, then "<b>" is taken.
                ++pos;
            }
            continue;
        }
        if (c == '&') {
            size_t length = 0;
            if (char decoded = ReadEntity(text.substr(pos), length)) {
                flush(pos);
                // The decoded character goes straight to the builder and is not read again, so
                // "&amp;lt;" shows as "&lt;".
                builder.Append(std::string_view(&decoded, 1), current());
                pos += length;
                plainBegin = pos;
                continue;
            }
        }
        ++pos;
    }
    // Tags still open at the end need no closing; the rest takes their style.
    flush(pos);
    return builder.Take();
}

std::string EscapeRichText(std::string_view playerText)
{
    std::string out;
    out.reserve(playerText.size());
    // Each character is replaced once, so the '&' of an added entity is not escaped again.
    for (char c : playerText) {
        switch (c) {
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '&': out += "&amp;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string StripRichText(std::string_view text)
{
    std::string out;
    for (const auto& span : ParseRichText(text)) out += span.text;
    return out;
}

} // namespace Platform::Text
