// The content rules catch the faults they are there for: each case breaks one rule of a small
// board that keeps it and expects the breach that names it.

#include "Tests/Content/ContentRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace Tandorel;

namespace {

// Splits each string into one-letter strings, since a board cell is a string and not a char. It
// cuts by char, so it suits the plain a-z letters used here and not letters that take several
// bytes.
std::vector<std::vector<std::string>> Grid(const std::vector<std::string>& rows)
{
    std::vector<std::vector<std::string>> grid;
    for (const auto& row : rows) {
        grid.emplace_back();
        for (char c : row) grid.back().emplace_back(1, c);
    }
    return grid;
}

// A placement of `length` letters from (row, column) in direction d.
Placement Laid(std::string word, Direction d, int row, int column, int length = 0)
{
    // A length of 0 means the word's own letter count. LinesBoard passes a length instead, because
    // its words are labels such as "w0" that don't match the lines they stand on. The count must
    // be read here, before the word is moved into the placement below.
    if (length == 0) length = static_cast<int>(word.size());
    const auto step = DirectionSteps[static_cast<int>(d)];
    // The last letter lies length - 1 steps from the first: "wxyz" going Right from (7,0) ends in
    // column 0 + 1 * 3 = 3, still in row 7. Placement lists the column before the row, the reverse
    // of this function's parameters, so swapping the two would still compile.
    return {std::move(word), d, column, row, column + step.column * (length - 1), row + step.row * (length - 1)};
}

// An Easy board of made-up words laid row by row: seven rows of eight-letter words, then "wxyz"
// and the closing word "kite" in the last row. It keeps every word rule and none of the layout
// rules.
BoardData RowsBoard()
{
    const std::vector<std::string> rows = {"abcdefgh", "ijklmnop", "qrstuvab", "cdefghij", "klmnopqr", "stuvabcd", "efghijkl", "wxyzkite"};
    BoardData board;
    board.Board = Grid(rows);
    // Placement r lies on row r, and "wxyz" follows as placement 7. The cases that break this
    // board pick placements by these indexes, so the order must stay. The loop stops before row 7
    // because that row is shared with the closing word.
    for (int r = 0; r < 7; ++r) board.Placements.push_back(Laid(rows[static_cast<size_t>(r)], Direction::Right, r, 0));
    board.Placements.push_back(Laid("wxyz", Direction::Right, 7, 0));
    return board;
}

// An Easy board of made-up words laid as a word search lays them: twelve words on all four
// axes, no direction holding more than two, every word crossing another, no stripe, and the
// closing word "kite" on four scattered cells, (2,4), (4,2), (4,5) and (5,4).
const char* const NaturalWords[] = {"dejvwpyb", "gnefkgwd", "drpaosg", "bvnvpjud", "aquiotg", "uwqtboea",
                                    "ontzht",   "gwetbyy",  "olfebad", "txrbnt",   "stwd",    "uwit"};
BoardData NaturalBoard()
{
    BoardData board;
    // Crossing words share cells, so a changed letter can break several of them: the d at (0,0)
    // starts both "dejvwpyb" and "drpaosg". The uncovered cells read row by row give k at (2,4), i
    // at (4,2), t at (4,5) and e at (5,4).
    board.Board = Grid({"dabeflog", "retxrbnt", "pojdketo", "abwvfizi", "otikwthu", "sqgueptq", "gwetbyya", "dujpvnvb"});
    // These must be the same words as in NaturalWords, from which the fixture fills its dictionary
    // and the "Natural" category; a word changed in one place has to change in the other.
    board.Placements = {
        Laid("dejvwpyb", Direction::Bottom_Right, 0, 0), Laid("gnefkgwd", Direction::Bottom_Left, 0, 7),
        Laid("drpaosg", Direction::Bottom, 0, 0),        Laid("bvnvpjud", Direction::Left, 7, 7),
        Laid("aquiotg", Direction::Top, 6, 7),           Laid("uwqtboea", Direction::Top, 7, 1),
        Laid("ontzht", Direction::Bottom, 0, 6),         Laid("gwetbyy", Direction::Right, 6, 0),
        Laid("olfebad", Direction::Left, 0, 6),          Laid("txrbnt", Direction::Right, 1, 2),
        Laid("stwd", Direction::Top_Right, 5, 0),        Laid("uwit", Direction::Top_Right, 5, 3),
    };
    return board;
}

// A small category list and dictionary that fit both sample boards. A word reaches its category
// through its translation: "abcdefgh" translates as "one", and "one" is listed under "Things".
struct Fixture {
    Categories categories;
    WordsDictionary dictionary;

    Fixture()
    {
        categories["Things"] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "kite"};
        categories["Other"] = {"other"};
        categories["Natural"] = {std::begin(NaturalWords), std::end(NaturalWords)};
        // "kite" is not a placed word, so NaturalWords lacks it. It is added here because a
        // category board must close on a word of its own category, and the natural board closes on
        // "kite".
        categories["Natural"].push_back("kite");
        // Each entry gives word, translation and description. "lost" translates as "nothing",
        // which no category lists, so that a case can place a word that is in the dictionary but
        // has no category.
        std::vector<WordInfoData> entries = {
            {"abcdefgh", "one", ""},  {"ijklmnop", "two", ""},  {"qrstuvab", "three", ""}, {"cdefghij", "four", ""},
            {"klmnopqr", "five", ""}, {"stuvabcd", "six", ""},  {"efghijkl", "seven", ""}, {"wxyz", "eight", ""},
            {"kite", "kite", ""},     {"hgfedcba", "other", ""}, {"lost", "nothing", ""},
        };
        // The natural words translate as themselves, which is why the category "Natural" can list
        // the words directly.
        for (const char* word : NaturalWords) entries.push_back({word, word, ""});
        dictionary.Load(entries);
    }

    // Runs the word rules alone, as an Easy English board; layout is checked by separate
    // CheckLayout calls. The path is a label for the breaches, so it says Things even when another
    // category is passed. The context points at this fixture's own dictionary and category list.
    ContentRules::Breaches Check(const BoardData& board, const std::string& category = "Things")
    {
        ContentRules::Breaches breaches;
        ContentRules::CheckBoard("Boards/English/Things/Easy/b1", board, {Languages::English, Difficulties::Easy, category, &dictionary, &categories},
                                 breaches);
        return breaches;
    }
};

// Puts the breaches in one text, so a test can search all of them at once. No breach gives an
// empty string, and comparing with "" prints the unexpected breaches when a test fails.
std::string Joined(const ContentRules::Breaches& breaches)
{
    std::string out;
    for (const auto& b : breaches) out += b + "\n";
    return out;
}

// Writes letters from column 0 on, so a shorter string leaves the rest of the row as it was and a
// longer one would run past its end. The placements are not touched: a case that changes a placed
// word must also set its Word.
void SetRow(BoardData& board, int row, const std::string& letters)
{
    for (size_t c = 0; c < letters.size(); ++c) board.Board[static_cast<size_t>(row)][c] = std::string(1, letters[c]);
}

} // namespace

TEST(ContentRules, BoardsThatKeepTheRulesHaveNoBreachAndTheirClosingWord)
{
    Fixture fixture;
    auto board = RowsBoard();
    EXPECT_EQ(Joined(fixture.Check(board)), "");
    EXPECT_EQ(ContentRules::ClosingWord(board), "kite");

    auto natural = NaturalBoard();
    EXPECT_EQ(Joined(fixture.Check(natural, "Natural")), "");
    // The rows board is not put through CheckLayout, since all its words run Right; the natural
    // board has to pass both sets of rules.
    ContentRules::Breaches layout;
    ContentRules::CheckLayout("b2", natural, Difficulties::Easy, layout);
    EXPECT_EQ(Joined(layout), "");
    EXPECT_EQ(ContentRules::ClosingWord(natural), "kite");
}

TEST(ContentRules, EachBrokenRuleIsNamed)
{
    // The function changes a fresh board in place, and expected is a piece of the breach text, not
    // the whole line.
    struct Case {
        const char* rule;
        std::function<void(BoardData&)> breakIt;
        const char* expected;
    };
    // Most line cases alter placement 7, "wxyz" on (7,0) to (7,3). Ending in column 4 makes 5
    // cells for 4 letters, ending in column 8 leaves columns 0 to 7, and ending in row 5 goes 3
    // columns across but 2 rows up, which is no straight line. Stretching the word to "wxyzkit"
    // leaves just "e" to close the board, and placing "kite" as well leaves no cell at all.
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
        // A new board for each case keeps one case's damage out of the next.
        auto board = RowsBoard();
        c.breakIt(board);
        auto breaches = Joined(fixture.Check(board));
        // Searches for the breach rather than comparing the whole text, because one change can
        // break several rules: "abwxyzgh" in row 0 both contains "wxyz" and gives it a second
        // copy, and it is not in the dictionary either.
        EXPECT_NE(breaches.find(c.expected), std::string::npos) << c.rule << ":\n" << breaches;
        EXPECT_NE(breaches.find("Boards/English/Things/Easy/b1: "), std::string::npos) << c.rule;
    }
}

TEST(ContentRules, ACategoryBoardKeepsToItsCategoryAndAMixedOneMixes)
{
    Fixture fixture;
    // The board itself is valid; what changes is the category it is checked against. All eight
    // placed words translate to words of "Things", so none of them counts for "Other".
    const auto other = Joined(fixture.Check(RowsBoard(), "Other"));
    EXPECT_NE(other.find("8 of 8 words are not of the category Other"), std::string::npos) << other;
    EXPECT_NE(other.find("the closing word \"kite\" (\"kite\") is of Things, not of the board's category Other"), std::string::npos)
        << other;
    // The same eight words all come from one category, which falls short of the three a Mixed
    // board needs. The rule that ties the closing word to the board's category must stay silent
    // here.
    const auto mixed = Joined(fixture.Check(RowsBoard(), "Mixed"));
    EXPECT_NE(mixed.find("a Mixed board whose words come from 1 categories (it mixes at least 3)"), std::string::npos) << mixed;
    EXPECT_EQ(mixed.find("the closing word"), std::string::npos) << "a Mixed board closes on a word of any category:\n" << mixed;
}

// A board of the difficulty's grid whose words lie on the given lines (the letters play no part
// in the layout rules).
struct Line {
    Direction direction;
    // The starting cell, counted from 0, and the number of cells the line covers, starting cell
    // included.
    int row, column, length;
};
BoardData LinesBoard(Difficulties difficulty, std::initializer_list<Line> lines)
{
    BoardData board;
    // Grids are 8 rows by 8 columns on Easy, 11 by 10 on Medium and 14 by 12 on Hard, so lines for
    // the larger boards must be laid with more rows than columns in mind.
    const int rows = difficulty == Difficulties::Easy ? 8 : difficulty == Difficulties::Medium ? 11 : 14;
    const int columns = difficulty == Difficulties::Easy ? 8 : difficulty == Difficulties::Medium ? 10 : 12;
    board.Board.assign(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns), "a"));
    // Words are named by their position, "w0", "w1" and so on, and breach texts quote these names:
    // reordering a case's lines changes the names it must expect.
    for (const auto& line : lines)
        board.Placements.push_back(Laid("w" + std::to_string(board.Placements.size()), line.direction, line.row, line.column, line.length));
    return board;
}

TEST(ContentRules, EachBrokenLayoutRuleIsNamed)
{
    using D = Direction;
    // The extra word brings Right to 3 of 13 words and lies beside no other Right word, so the
    // closing word's cells remain the one thing at fault.
    auto leftoverOnAColumn = NaturalBoard();
    // Covers (4,2) and (4,5), which leaves the closing word on (2,4) and (5,4): column 4.
    leftoverOnAColumn.Placements.push_back(Laid("ikwt", D::Right, 4, 2));
    struct Case {
        const char* rule;
        Difficulties difficulty;
        BoardData board;
        const char* expected;
    };
    // Each set of lines keeps the other rules while breaking its own. Three Right words of 5
    // exceed half on Easy, but they stand on rows 0, 2 and 4, so they form no stripe; on Hard 2 of
    // 5 already exceed a third. The stripe case needs two pairs, rows 0 and 1 and columns 5 and 6,
    // as a single pair is allowed, and it expects two breaches.
    const Case cases[] = {
        {"three axes on Easy", Difficulties::Easy,
         LinesBoard(Difficulties::Easy, {{D::Right, 0, 0, 8}, {D::Bottom, 0, 0, 8}, {D::Left, 7, 7, 8}, {D::Top, 7, 7, 8}}),
         "its words lie on 2 of the four axes; Easy boards use at least 3"},
        {"four axes on Medium", Difficulties::Medium,
         LinesBoard(Difficulties::Medium, {{D::Right, 0, 0, 10}, {D::Left, 5, 9, 10}, {D::Bottom, 0, 9, 11}, {D::Bottom_Right, 1, 0, 10}}),
         "its words lie on 3 of the four axes; Medium boards use at least 4"},
        {"half in one direction on Easy", Difficulties::Easy,
         LinesBoard(Difficulties::Easy,
                    {{D::Right, 0, 0, 8}, {D::Right, 2, 0, 8}, {D::Right, 4, 0, 8}, {D::Bottom, 0, 7, 8}, {D::Bottom_Right, 0, 0, 8}}),
         "3 of 5 words run Right; no direction holds more than half of an Easy board's words"},
        {"a third in one direction on Hard", Difficulties::Hard,
         LinesBoard(Difficulties::Hard, {{D::Right, 0, 0, 12}, {D::Right, 13, 0, 12}, {D::Bottom, 0, 11, 14}, {D::Top_Right, 13, 0, 12},
                                         {D::Bottom_Right, 1, 0, 12}}),
         "2 of 5 words run Right; no direction holds more than a third of a Hard board's words"},
        {"one stripe at most", Difficulties::Easy,
         LinesBoard(Difficulties::Easy,
                    {{D::Right, 0, 0, 8}, {D::Right, 1, 0, 8}, {D::Bottom, 2, 5, 6}, {D::Bottom, 2, 6, 6}, {D::Bottom_Right, 0, 0, 8}}),
         "\"w2\" and \"w3\" lie side by side in one direction: 2 such stripes, and a board shows at most one"},
        {"words cross", Difficulties::Easy,
         LinesBoard(Difficulties::Easy, {{D::Right, 0, 0, 4}, {D::Bottom, 2, 7, 6}, {D::Bottom_Right, 2, 0, 4}, {D::Left, 7, 5, 4}}),
         "only 0 of 4 words cross another word; at least a quarter do"},
        {"closing word off one line", Difficulties::Easy, leftoverOnAColumn,
         "the closing word's cells all lie on one column, where they look like one more word to find"},
    };
    for (const auto& c : cases) {
        ContentRules::Breaches breaches;
        ContentRules::CheckLayout("Boards/English/Things/x/b1", c.board, c.difficulty, breaches);
        const auto text = Joined(breaches);
        EXPECT_NE(text.find(c.expected), std::string::npos) << c.rule << ":\n" << text;
        // Each fixture breaks its one rule only.
        EXPECT_EQ(breaches.size(), std::string(c.rule) == "one stripe at most" ? 2u : 1u) << c.rule << ":\n" << text;
    }
}

TEST(ContentRules, SentencesEndInEachScriptsOwnFullStop)
{
    struct Case {
        const char* text;
        int sentences;
    };
    // "Mr.Smith waves!" counts once because no space follows the first full stop. A danda follows
    // the same rule as a full stop, needing a space or the end of the text after it, while the
    // Japanese full stop counts even with a letter right behind it.
    const Case cases[] = {
        {"A cat. It purrs.", 2}, {"Mr.Smith waves!", 1}, {"No end", 0},
        {"\u30aa\u30fc\u30eb\u3067\u3053\u3050\u3002", 1},             // Japanese, no space after its full stop
        {"\u3053\u3050\u3002\u7af6\u6280\u3002", 2},                     // two Japanese sentences
        {"\u092a\u093e\u0928\u0940 \u0964", 1},                          // Hindi: a danda at the end
        {"\u092a\u093e\u0928\u0940\u0964 \u0924\u0948\u0930\u0928\u093e\u0964", 2},
    };
    for (const auto& c : cases) EXPECT_EQ(ContentRules::SentenceCount(c.text), c.sentences) << c.text;
}

TEST(ContentRules, AWordClosesTwoBoardsOfALanguageAtMost)
{
    ContentRules::Breaches breaches;
    // "ruby" closes exactly two boards and must pass, while "kite" closes three, so the limit is
    // tested from both sides.
    ContentRules::CheckClosingRepeats("English", {{"b1", "kite"}, {"b2", "ruby"}, {"b3", "kite"}, {"b4", "ruby"}, {"b5", "kite"}}, breaches);
    // Stops the test unless there is exactly one breach, since the next line reads breaches[0].
    ASSERT_EQ(breaches.size(), 1u) << Joined(breaches);
    EXPECT_EQ(breaches[0], "English: the closing word \"kite\" ends 3 boards (b1, b3, b5); a word closes two boards of a language at most");
}

TEST(ContentRules, TheIndexSeedLadderAndDictionariesAreChecked)
{
    Categories categories;
    categories["Animals"] = {"cat"};
    AvailableBoards index;
    auto& english = index.Languages["English"].Categories;
    // Boards is optional and must be created before the lists below are assigned through it. Easy
    // gets exactly the required three boards; Medium gets one, reusing the name "a1" to break
    // uniqueness across difficulties; Hard is left out and has to be reported as 0 boards.
    english["Animals"].Boards.emplace();
    (*english["Animals"].Boards)[Difficulties::Easy] = {"a1", "a2", "a3"};
    (*english["Animals"].Boards)[Difficulties::Medium] = {"a1"};
    english["Animals"].UniqueWordsCount = 4;
    // This bare lookup has an effect: it inserts an empty entry under a lower-case name, which
    // must be rejected because languages are matched by exact name.
    index.Languages["english"];

    ContentRules::Breaches breaches;
    ContentRules::CheckIndex(index, categories, 3, 5, breaches);
    auto text = Joined(breaches);
    for (const char* expected : {"\"english\" is not the name of a language", "no entry for Spanish (the game looks every language up by its exact name)",
                                 "English/Mixed is missing", "English/Animals/Medium lists 1 boards; at least 3",
                                 "English/Animals/Hard lists 0 boards", "the board name \"a1\" is used twice"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    InitialData seed;
    // Easy holds the two players asked for, so its faults are the repeated nickname and the
    // points, not the count. Medium gets no list at all.
    seed.Leaderboards.emplace();
    (*seed.Leaderboards)[Difficulties::Easy] = {{"ann", 900, false}, {"ann", 500, false}};
    // The breaches are cleared before each further check, so a text left by an earlier one can't
    // satisfy a later search.
    breaches.clear();
    ContentRules::CheckSeed(seed, 2, breaches);
    text = Joined(breaches);
    for (const char* expected : {"InitialData: Medium: no list (the leaderboard reads", "the nickname \"ann\" repeats", "points run from 500 to 900"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    LibraryDefinitions ladder;
    // The first level has a source address and two sentences; the second repeats the requirement
    // of 30, has no address and has one sentence. Requirements must grow strictly, so an equal
    // value is a breach.
    ladder.Definitions = {{"One", "First. Second.", "Wikipedia", "https://en.wikipedia.org/wiki/A", 30},
                          {"Two", "Only one.", "Wikipedia", std::nullopt, 30}};
    breaches.clear();
    ContentRules::CheckLadder(ladder, 20, breaches);
    text = Joined(breaches);
    for (const char* expected : {"2 levels; at least 20", "level 2 (Two): WordsRequirements 30 does not grow from 30",
                                 "level 2 (Two): no https source address", "level 2 (Two): the description has 1 sentences"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;

    // "KITTY" repeats "kitty" because case is ignored. Two entries translate as "cat", yet just
    // one word is expected to count for Animals, one short of the required 2. The numbers in
    // brackets in the expected texts are positions in this list, from 0.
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
