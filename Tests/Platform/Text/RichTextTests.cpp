/*
 * Checks the small markup language for labels: text goes in, and a list of spans with weight and
 * size comes out. What is not a known tag or entity stays in the text as typed. EscapeRichText is
 * the other half, which lets arbitrary text be placed inside a label, and StripRichText returns
 * the text without the styling.
 */
#include "Platform/Text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Text::EscapeRichText;
using Platform::Text::ParseRichText;
using Platform::Text::StripRichText;
using Platform::Text::TextSpan;

namespace Platform::Text {
// GoogleTest finds this printer by the namespace of its argument, so it has to stay in the
// namespace of TextSpan.
void PrintTo(const TextSpan& s, std::ostream* os)
{
    *os << "{\"" << s.text << "\" bold=" << s.bold << " scale=" << s.sizeScale << " size=" << s.absoluteSize << "}";
}
} // namespace Platform::Text

TEST(RichText, ParsesTheTagsTheGameUses)
{
    struct Case {
        const char* text;
        std::vector<TextSpan> expected;
    };
    // Nested percentages multiply, 0.5 x 0.5 = 0.25. A percentage inside an absolute size is
    // worked into that size, 40 x 50% = 20, and the scale stays 1. Neighbouring text of equal
    // style is joined, as in "abc".
    const std::vector<Case> cases = {
        {"plain", {{"plain"}}},
        {"<b>NEW!</b>   rest", {{"NEW!", true}, {"   rest"}}},
        {"You found <b><size=130%>3</size></b> new words!", {{"You found "}, {"3", true, 1.3f}, {" new words!"}}},
        {"<size=50%><size=50%>x</size>y</size>", {{"x", false, 0.25f}, {"y", false, 0.5f}}},
        {"<size=40>big</size>", {{"big", false, 1, 40}}},
        {"<size=40><size=50%>half</size></size>", {{"half", false, 1, 20}}},
        {"<b>a<b>b</b>c</b>d", {{"abc", true}, {"d"}}},
        {"1 &lt; 2 &amp;&amp; 3 &gt; 2", {{"1 < 2 && 3 > 2"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.text), c.expected) << c.text;
}

TEST(RichText, ShowsWhatIsNotOneOfItsTagsAsWritten)
{
    const std::vector<std::string> literal = {
        "</b>closing first", "<i>italic is not ours</i>", "<size=abc>x", "<size=-5%>x", "a < b > c",
        "<b unclosed", "AT&T &nbsp; &lt", "</size>",
    };
    for (const auto& text : literal) {
        auto spans = ParseRichText(text);
        ASSERT_EQ(spans.size(), 1u) << text;
        EXPECT_FALSE(spans[0].bold) << text;
        EXPECT_EQ(spans[0].sizeScale, 1) << text;
    }
    EXPECT_EQ(StripRichText("</b>closing first"), "</b>closing first");
    EXPECT_EQ(StripRichText("AT&T &nbsp; &lt"), "AT&T &nbsp; &lt");
    // An opened tag that is never closed still styles the rest.
    EXPECT_EQ(ParseRichText("<b>to the end"), (std::vector<TextSpan>{{"to the end", true}}));
}

TEST(RichText, PlainModeShowsMarkupAsWritten)
{
    // With the second argument false, entities stay undecoded as well as tags.
    EXPECT_EQ(ParseRichText("<b>x</b> &lt;", false), (std::vector<TextSpan>{{"<b>x</b> &lt;"}}));
}

TEST(RichText, EscapedPlayerTextShowsAsTypedAndCannotChangeTheMarkupAroundIt)
{
    const std::vector<std::string> nicknames = {
        "Guest_0042", "<b>Boss</b>", "</b></size>", "<size=500%>HUGE", "a&lt;b", "&amp;", "<", "&", "Ὀδυσσεύς <3",
        "हिन्दी<b>", "",
    };
    for (const auto& nick : nicknames) {
        std::string label = "<b>NEW!</b> " + EscapeRichText(nick) + " <size=120%>10</size>";
        auto spans = ParseRichText(label);
        // The label has three styles, so it must give three spans whatever the nickname is. An
        // unescaped "<b>Boss</b>" would add a bold span, and "<size=500%>HUGE" would enlarge the
        // text after it.
        ASSERT_EQ(spans.size(), 3u) << nick;
        EXPECT_EQ(spans[0], (TextSpan{"NEW!", true})) << nick;
        EXPECT_EQ(spans[1], (TextSpan{" " + nick + " "})) << nick;
        EXPECT_EQ(spans[2], (TextSpan{"10", false, 1.2f})) << nick;
        EXPECT_EQ(StripRichText(EscapeRichText(nick)), nick);
    }
}
