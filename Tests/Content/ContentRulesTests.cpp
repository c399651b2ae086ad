// The content rules catch the faults they are there for: each case breaks one rule of a small
// valid board and expects the breach that names it.

#include "Tests/Content/ContentRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Tandorel;

namespace {

// An Easy board of made-up words: seven rows of eight-letter words, then "wxyz" and the closing
// word "kite" in the last row.
BoardData ValidBoard()
{
    const char* rows[] = {"abcdefgh", "ijklmnop", "qrstuvab", "cdefghij", "klmnopqr", "stuvabcd", "efghijkl", "wxyzkite"};
    BoardData board;
    for (const char* row : rows) {
        std::vector<std::string> letters;
        for (const char* c = row; *c; ++c) letters.emplace_back(1, *c);
        board.Board.push_back(letters);
    }
    for (int r = 0; r < 7; ++r) board.Placements.push_back({rows[r], Direction::Right, 0, r, 7, r});
    board.Placements.push_back({"wxyz", Direction::Right, 0, 7, 3, 7});
    return board;
}

struct Fixture {
    Categories categories;
    WordsDictionary dictionary;

    Fixture()
    {
        categories["Things"] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "kite"};
        categories["Other"] = {"other"};
        std::vector<WordInfoData> entries = {
            {"abcdefgh", "one", ""},  {"ijklmnop", "two", ""},  {"qrstuvab", "three", ""}, {"cdefghij", "four", ""},
            {"klmnopqr", "five", ""}, {"stuvabcd", "six", ""},  {"efghijkl", "seven", ""}, {"wxyz", "eight", ""},
            {"kite", "kite", ""},     {"hgfedcba", "other", ""}, {"lost", "nothing", ""},
        };
        dictionary.Load(entries);
    }

    ContentRules::Breaches Check(const BoardData& board, const std::string& category = "Things")
    {
        ContentRules::Breaches breaches;
        ContentRules::CheckBoard("Boards/English/Things/Easy/b1", board, {Languages::English, Difficulties::Easy, category, &dictionary, &categories},
                                 breaches);
        return breaches;
    }
};

std::string Joined(const ContentRules::Breaches& breaches)
{
    std::string out;
    for (const auto& b : breaches) out += b + "\n";
    return out;
}

void SetRow(BoardData& board, int row, const std::string& letters)
{
    for (size_t c = 0; c < letters.size(); ++c) board.Board[static_cast<size_t>(row)][c] = std::string(1, letters[c]);
}

} // namespace

TEST(ContentRules, AValidBoardHasNoBreachAndItsClosingWord)
{
    Fixture fixture;
    auto board = ValidBoard();
    EXPECT_EQ(Joined(fixture.Check(board)), "");
    EXPECT_EQ(ContentRules::ClosingWord(board), "kite");
}

TEST(ContentRules, EachBrokenRuleIsNamed)
{
    struct Case {
        const char* rule;
        std::function<void(BoardData&)> breakIt;
        const char* expected;
    };
    const Case cases[] = {
        {"grid size", [](BoardData& b) { b.Board.pop_back(); }, "the grid has 7 rows; a Easy board is 8 by 8"},
        {"row length", [](BoardData& b) { b.Board[3].pop_back(); }, "row 3 has 7 letters"},
        {"one letter per cell", [](BoardData& b) { b.Board[7][7] = "ee"; }, "cell (7,7) holds \"ee\""},
        {"distinct words", [](BoardData& b) { b.Placements.push_back(b.Placements[0]); }, "\"abcdefgh\" is hidden twice"},
        {"direction agrees", [](BoardData& b) { b.Placements[7].Direction = Direction::Left; }, "Direction is Left but the line runs the other way"},
        {"straight line", [](BoardData& b) { b.Placements[7].EndingRowIndex = 5; }, "not on one straight line"},
        {"line length", [](BoardData& b) { b.Placements[7].EndingColumnIndex = 4; }, "the line holds 5 cells and the word 4 letters"},
        {"on the grid", [](BoardData& b) { b.Placements[7].EndingColumnIndex = 8; }, "lies off the grid"},
        {"letters spell the word", [](BoardData& b) { std::swap(b.Board[0][0], b.Board[0][1]); }, "spell \"bacdefgh\""},
        // "wxyz" stands in the first row as well.
        {"second copy inside another word", [](BoardData& b) { SetRow(b, 0, "abwxyzgh"); b.Placements[0].Word = "abwxyzgh"; },
         "\"wxyz\" can also be read from (0,2) going Right: a second copy"},
        {"contained word", [](BoardData& b) { SetRow(b, 0, "abwxyzgh"); b.Placements[0].Word = "abwxyzgh"; },
         "\"wxyz\" stands inside \"abwxyzgh\""},
        // A word reversed elsewhere on the grid, across another word's line.
        {"second copy backwards", [](BoardData& b) { SetRow(b, 1, "zyxwmnop"); b.Placements[1].Word = "zyxwmnop"; },
         "\"wxyz\" can also be read from (1,3) going Left"},
        {"palindrome", [](BoardData& b) { SetRow(b, 1, "ijkllkji"); b.Placements[1].Word = "ijkllkji"; },
         "\"ijkllkji\" can also be read from (1,7) going Left"},
        {"filler letters", [](BoardData& b) { SetRow(b, 7, "wxyzqqqq"); }, "the closing word \"qqqq\" is not in the dictionary"},
        {"closing word fit", [](BoardData& b) { b.Placements[7] = {"wxyzkit", Direction::Right, 0, 7, 6, 7}; }, "the closing word \"e\" is not fit"},
        {"no closing word", [](BoardData& b) { b.Placements.push_back({"kite", Direction::Right, 4, 7, 7, 7}); },
         "every cell belongs to a word"},
        {"word fit for a board", [](BoardData& b) { b.Board[7][0] = "W"; b.Placements[7].Word = "Wxyz"; }, "\"Wxyz\" is not fit for a board"},
        {"word in the dictionary", [](BoardData& b) { SetRow(b, 7, "lostkite"); b.Placements[7].Word = "lost"; },
         "its translation \"nothing\" is not a word of CategoriesSet"},
    };
    for (const auto& c : cases) {
        Fixture fixture;
        auto board = ValidBoard();
        c.breakIt(board);
        auto breaches = Joined(fixture.Check(board));
        EXPECT_NE(breaches.find(c.expected), std::string::npos) << c.rule << ":\n" << breaches;
        EXPECT_NE(breaches.find("Boards/English/Things/Easy/b1: "), std::string::npos) << c.rule;
    }
}

TEST(ContentRules, ACategoryBoardKeepsToItsCategoryAndAMixedOneMixes)
{
    Fixture fixture;
    EXPECT_NE(Joined(fixture.Check(ValidBoard(), "Other")).find("8 of 8 words are not of the category Other"), std::string::npos);
    EXPECT_NE(Joined(fixture.Check(ValidBoard(), "Mixed")).find("a Mixed board whose words come from 1 categories (it mixes at least 3)"), std::string::npos);
}

TEST(ContentRules, TheIndexSeedLadderAndDictionariesAreChecked)
{
    Categories categories;
    categories["Animals"] = {"cat"};
    AvailableBoards index;
    auto& english = index.Languages["English"].Categories;
    english["Animals"].Boards.emplace();
    (*english["Animals"].Boards)[Difficulties::Easy] = {"a1", "a2", "a3"};
    (*english["Animals"].Boards)[Difficulties::Medium] = {"a1"};
    english["Animals"].UniqueWordsCount = 4;
    index.Languages["english"];

    ContentRules::Breaches breaches;
    ContentRules::CheckIndex(index, categories, 3, 5, breaches);
    auto text = Joined(breaches);
    for (const char* expected : {"\"english\" is not the name of a language", "no entry for Spanish (the game looks every language up by its exact name)",
                                 "English/Mixed is missing", "English/Animals/Medium lists 1 boards; at least 3",
                                 "English/Animals/Hard lists 0 boards", "the board name \"a1\" is used twice"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    InitialData seed;
    seed.Leaderboards.emplace();
    (*seed.Leaderboards)[Difficulties::Easy] = {{"ann", 900, false}, {"ann", 500, false}};
    breaches.clear();
    ContentRules::CheckSeed(seed, 2, breaches);
    text = Joined(breaches);
    for (const char* expected : {"InitialData: Medium: no list (the leaderboard reads", "the nickname \"ann\" repeats", "points run from 500 to 900"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    LibraryDefinitions ladder;
    ladder.Definitions = {{"One", "First. Second.", "Wikipedia", "https://en.wikipedia.org/wiki/A", 30},
                          {"Two", "Only one.", "Wikipedia", std::nullopt, 30}};
    breaches.clear();
    ContentRules::CheckLadder(ladder, 20, breaches);
    text = Joined(breaches);
    for (const char* expected : {"2 levels; at least 20", "level 2 (Two): WordsRequirements 30 does not grow from 30",
                                 "level 2 (Two): no https source address", "level 2 (Two): the description has 1 sentences"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    std::vector<WordInfoData> entries = {{"kitty", "cat", "A cat. It purrs."}, {"KITTY", "cat", "A cat."}, {"doggy", "dog", "A dog."}};
    breaches.clear();
    ContentRules::CheckDictionary("Descriptions/English/descriptions", Languages::English, entries, categories, 2, breaches);
    text = Joined(breaches);
    for (const char* expected : {"[0] \"kitty\": the description is not one sentence", "[1] \"KITTY\": repeats a word",
                                 "[0] \"kitty\": an English word translates as itself, not as \"cat\"",
                                 "[2] \"doggy\": the translation \"dog\" is not a word of CategoriesSet",
                                 ": 1 words of Animals pass IsValidWord; at least 2"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}
