#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Text {

// A stretch of text with one style, as the rich-text parser hands it to layout.
struct TextSpan {
    std::string text;
    bool bold = false;
    // Font size relative to the label's size: 1.3 for <size=130%>.
    float sizeScale = 1;
    // Absolute size in units when a <size=N> without a percent sign set one; 0 otherwise.
    float absoluteSize = 0;

    bool operator==(const TextSpan&) const = default;
};

// The rich-text subset labels understand:
//   <b>...</b>             bold
//   <size=N%>...</size>    font size N percent of the label's (N may have decimals)
//   <size=N>...</size>     font size of N units
//   &lt; &gt; &amp;       the characters < > &
// Tags nest. Anything else that looks like a tag, a closing tag without its opening one, or an
// entity not in the list is shown as written. Neighbouring spans of the same style are merged.
// With `richText` false the whole text is one plain span, shown as written.
std::vector<TextSpan> ParseRichText(std::string_view text, bool richText = true);

// Makes a player's text (such as a nickname) safe to place inside rich text: it then shows
// exactly as typed and cannot open, close or break any tag of the text around it.
std::string EscapeRichText(std::string_view playerText);

// The text without its markup: what ParseRichText would show, joined.
std::string StripRichText(std::string_view text);

} // namespace Platform::Text
