/*
 * Checks the whole way from marked-up text to placed lines: the text is parsed into spans, and
 * LayoutText breaks them into lines of runs with fonts, positions and sizes. FixedShaper stands in
 * for real fonts, so the expected numbers can be worked out by hand from character counts.
 */
#include "Platform/Text/TextLayout.h"

#include "FixedShaper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Platform::Text;
using TandorelTests::FixedShaper;

namespace {

// Every code point is 5 units wide at size 10; a line is 12 units tall.
TextLayoutSettings Settings(float maxWidth = std::numeric_limits<float>::infinity(), bool wrap = true)
{
    TextLayoutSettings s;
    s.fontSize = 10;
    s.maxWidth = maxWidth;
    s.wrap = wrap;
    return s;
}

// Joins the runs of a line with their trailing spaces, so "hello " keeps a space here that the
// line's width does not count.
std::vector<std::string> LineTexts(const TextBlock& block)
{
    std::vector<std::string> out;
    for (const auto& line : block.lines) {
        std::string text;
        for (const auto& run : line.runs) text += run.text;
        out.push_back(text);
    }
    return out;
}

TextBlock Lay(const std::string& text, const TextLayoutSettings& settings, FixedShaper& shaper)
{
    return LayoutText(ParseRichText(text), settings, shaper);
}

} // namespace

TEST(TextLayout, BreaksLinesAtWordsAndLeavesTrailingSpacesOutOfTheWidth)
{
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // At 5 units per character, "hello" is exactly 25 wide and still fits a width of 25, since the
    // space after it hangs over the edge. A width of 20 holds four characters, which gives "abcd",
    // "efgh" and "ij".
    const std::vector<Case> cases = {
        {"hello world", 1000, {"hello world"}},
        {"hello world", 50, {"hello ", "world"}},
        {"hello world", 25, {"hello ", "world"}},
        {"a b c d", 15, {"a b ", "c d"}},
        // A word wider than the line alone is broken between its characters.
        {"abcdefghij", 20, {"abcd", "efgh", "ij"}},
        {"hi abcdefghij", 20, {"hi ", "abcd", "efgh", "ij"}},
        // Every kana and kanji is a break opportunity; the ideographic comma stays with its word.
        {"日本語の文字、です", 20, {"日本語の", "文字、で", "す"}},
        {"line one\nline two", 1000, {"line one", "line two"}},
        {"a\n\nb", 1000, {"a", "", "b"}},
    };
    for (const auto& c : cases) {
        FixedShaper shaper;
        TextBlock block = Lay(c.text, Settings(c.width), shaper);
        EXPECT_EQ(LineTexts(block), c.lines) << c.text << " in " << c.width;
        for (const auto& line : block.lines) {
            if (c.width < 1000) {
                EXPECT_LE(line.width, c.width) << c.text;
            }
        }
    }
}

TEST(TextLayout, MeasuresBlockAndLines)
{
    FixedShaper shaper;
    TextBlock block = Lay("hello world", Settings(50), shaper);
    ASSERT_EQ(block.lines.size(), 2u);
    EXPECT_FLOAT_EQ(block.lines[0].width, 25); // "hello" without its space
    EXPECT_FLOAT_EQ(block.lines[1].width, 25);
    EXPECT_FLOAT_EQ(block.width, 25);
    EXPECT_FLOAT_EQ(block.lines[0].top, 0);
    EXPECT_FLOAT_EQ(block.lines[1].top, 12);
    // The line is 12 tall, with 8 of ascent and 2 of descent. The 2 left over are split evenly, so
    // 1 goes above the ascent.
    EXPECT_FLOAT_EQ(block.lines[0].baseline, 1 + 8); // half of the leading above the ascent
    EXPECT_FLOAT_EQ(block.height, 24);

    TextLayoutSettings spaced = Settings();
    spaced.lineSpacing = 1.5f;
    TextBlock twoLines = Lay("a\nb", spaced, shaper);
    // Line spacing scales the line height: 12 x 1.5 = 18, and two lines make 36.
    EXPECT_FLOAT_EQ(twoLines.height, 36);
}

TEST(TextLayout, WithoutWrappingOneLongLine)
{
    FixedShaper shaper;
    TextBlock block = Lay("a long line of text", Settings(20, false), shaper);
    ASSERT_EQ(block.lines.size(), 1u);
    // The text has 19 characters, so the line is 95 wide and runs past the maximum of 20, which
    // has no effect when wrapping is off.
    EXPECT_FLOAT_EQ(block.width, 19 * 5);
}

TEST(TextLayout, RichSizesAndBoldPickTheirFontsAndLineHeight)
{
    FixedShaper shaper;
    TextLayoutSettings settings = Settings();
    TextBlock block = Lay("You found <b><size=200%>3</size></b> words", settings, shaper);
    ASSERT_EQ(block.lines.size(), 1u);
    const auto& runs = block.lines[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "You found ");
    EXPECT_EQ(runs[1].text, "3");
    EXPECT_TRUE(runs[1].font.bold);
    EXPECT_EQ(runs[1].font.pixelSize, 20);
    // "You found " has 10 characters and takes 50 units. The "3" at size 20 is 10 wide, so the
    // third run starts at 60.
    EXPECT_FLOAT_EQ(runs[1].x, 50);
    EXPECT_FLOAT_EQ(runs[2].x, 60);
    EXPECT_FALSE(runs[2].font.bold);
    EXPECT_FLOAT_EQ(block.height, 24); // the bigger font sets the line's height

    settings.bold = true;
    // The setting makes the text bold without any tag in it.
    TextBlock bold = Lay("all bold", settings, shaper);
    EXPECT_TRUE(bold.lines[0].runs[0].font.bold);
}

TEST(TextLayout, EachScriptRunGetsItsFamilysFont)
{
    FixedShaper shaper;
    // Four runs come out, not seven, because the spaces between the words are drawn by a
    // neighbouring run's font.
    TextBlock block = Lay("Guest हिन्दी 한국 日本", Settings(), shaper);
    ASSERT_EQ(block.lines.size(), 1u);
    std::vector<FontScript> scripts;
    for (const auto& run : block.lines[0].runs) scripts.push_back(run.font.script);
    EXPECT_EQ(scripts, (std::vector<FontScript>{FontScript::Latin, FontScript::Devanagari, FontScript::Korean,
                                                 FontScript::Japanese}));
}

TEST(TextLayout, EmptyTextHasNoLines)
{
    FixedShaper shaper;
    TextBlock block = Lay("", Settings(), shaper);
    // Empty text gives no line at all, unlike the blank line between two line breaks, which is
    // kept as an empty line. The shaper is not asked to measure anything either.
    EXPECT_TRUE(block.lines.empty());
    EXPECT_EQ(block.height, 0);
    EXPECT_TRUE(shaper.measured.empty());
}
