/*
 * Checks how mixed text is cut into runs that one font family can draw. Characters with a clear
 * script choose the family; neutral ones such as spaces, digits and punctuation join a
 * neighbouring run when its font has them. The first test compares the pieces case by case, and
 * the second checks the offsets of one long mixed string.
 */
#include "Platform/Text/ScriptRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::Text::FontScript;
using Platform::Text::SplitScriptRuns;

namespace {

struct Piece {
    std::string text;
    FontScript script;
    bool operator==(const Piece&) const = default;
};

std::vector<Piece> Split(const std::string& text)
{
    std::vector<Piece> out;
    // A run's end is exclusive, and both offsets count bytes, not characters. For the four-family
    // case the letters take 1, 3, 3 and 3 bytes, so the runs begin at 0, 1, 4 and 7.
    for (const auto& run : SplitScriptRuns(text)) out.push_back({text.substr(run.begin, run.end - run.begin), run.script});
    return out;
}

void PrintTo(const Piece& p, std::ostream* os) { *os << "{\"" << p.text << "\", " << Platform::Text::FontScriptName(p.script) << "}"; }

struct Case {
    const char* name;
    std::string text;
    std::vector<Piece> expected;
};

} // namespace

TEST(ScriptRuns, PicksOneFontFamilyPerRun)
{
    // A neutral character stays with the run before it if that font can draw it: the space in
    // "Word 単語" goes to the Latin run. With no run before it, it joins the first script that
    // follows, as the bracket in "(한국)" does, and text with neutral characters alone falls back to
    // Latin.
    const std::vector<Case> cases = {
        {"empty", "", {}},
        {"latin", "Hello, world!", {{"Hello, world!", FontScript::Latin}}},
        {"cyrillic and turkish share the latin font", "Привет İstanbul", {{"Привет İstanbul", FontScript::Latin}}},
        {"only neutral characters", "12 - 34", {{"12 - 34", FontScript::Latin}}},
        {"hindi sentence stays one run with its spaces and danda", "नमस्ते दुनिया।",
         {{"नमस्ते दुनिया।", FontScript::Devanagari}}},
        {"japanese kana, kanji and CJK punctuation", "ことば、漢字ー", {{"ことば、漢字ー", FontScript::Japanese}}},
        {"korean", "한국어 단어", {{"한국어 단어", FontScript::Korean}}},
        {"leading neutral joins the first script", "(한국)", {{"(한국)", FontScript::Korean}}},
        {"a nickname before a hindi word", "Guest_0042 हिन्दी",
         {{"Guest_0042 ", FontScript::Latin}, {"हिन्दी", FontScript::Devanagari}}},
        {"a character the devanagari font lacks goes to the latin font", "हिन्दी @home",
         {{"हिन्दी ", FontScript::Devanagari}, {"@home", FontScript::Latin}}},
        {"neutral between two families that the second draws", "Word 単語",
         {{"Word ", FontScript::Latin}, {"単語", FontScript::Japanese}}},
        {"trailing neutral the run's font lacks", "हिन्दी$", {{"हिन्दी", FontScript::Devanagari}, {"$", FontScript::Latin}}},
        {"four families in a row", "aक한日", {{"a", FontScript::Latin}, {"क", FontScript::Devanagari}, {"한", FontScript::Korean}, {"日", FontScript::Japanese}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Split(c.text), c.expected) << c.name;
}

TEST(ScriptRuns, RunsCoverTheTextWithoutGapsOrOverlap)
{
    const std::string text = "Level 3 - हिन्दी @ ことば, 한국어 & Русский $";
    auto runs = SplitScriptRuns(text);
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.front().begin, 0u);
    EXPECT_EQ(runs.back().end, text.size());
    // Starting at 0, ending at the text's size and having each run begin where the last one ended
    // means that no byte is lost or drawn twice.
    for (size_t i = 1; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].begin, runs[i - 1].end);
        EXPECT_NE(runs[i].script, runs[i - 1].script) << "neighbouring runs of one family should have been merged";
    }
}
