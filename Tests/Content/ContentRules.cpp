/*
 * Checks a game's content data and appends one sentence per broken rule to the caller's list of
 * breaches, so a single pass can report many faults instead of stopping at the first. CheckBoard
 * tests a board cell by cell and word by word; CheckLayout judges how the words are spread,
 * passing over placements whose line is malformed because CheckBoard reports those. ClosingWord
 * joins the cells that no placement covers, and CheckClosingRepeats expects such words gathered
 * per board. The remaining checks cover the board index, the leaderboard seed, the level ladder
 * and the dictionaries. No function keeps state between calls.
 */
#include "Tests/Content/ContentRules.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Text/Utf.h"
#include "Scripts/Game/Board/BoardHelper.h"
#include "Scripts/Game/WordsHelper.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace ContentRules {

using namespace Tandorel;
using Platform::Json::EnumName;

namespace {

using Letters = std::vector<std::string>;
using Grid = std::vector<std::vector<std::string>>;

std::string Join(const Letters& letters)
{
    std::string out;
    for (const auto& l : letters) out += l;
    return out;
}

std::string Cell(int row, int column) { return "(" + std::to_string(row) + "," + std::to_string(column) + ")"; }

int Sign(int v) { return (v > 0) - (v < 0); }

// Every start and direction from which `letters` can be read on the grid.
struct Reading {
    int row, column, direction;
};
std::vector<Reading> Readings(const Grid& grid, const Letters& letters)
{
    std::vector<Reading> found;
    const int rows = static_cast<int>(grid.size());
    const int n = static_cast<int>(letters.size());
    // An empty word would match at every cell in every direction.
    if (n == 0) return found;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < static_cast<int>(grid[static_cast<size_t>(r)].size()); ++c)
            for (int d = 0; d < 8; ++d) {
                bool match = true;
                for (int k = 0; k < n && match; ++k) {
                    // The bounds are tested before the cell is read, and against the width of its
                    // own row, so uneven rows are handled. A one-letter word matches in all eight
                    // directions at its cell, as only k = 0 is looked at.
                    const int rr = r + DirectionSteps[d].row * k, cc = c + DirectionSteps[d].column * k;
                    match = rr >= 0 && rr < rows && cc >= 0 && cc < static_cast<int>(grid[static_cast<size_t>(rr)].size())
                         && grid[static_cast<size_t>(rr)][static_cast<size_t>(cc)] == letters[static_cast<size_t>(k)];
                }
                if (match) found.push_back({r, c, d});
            }
    return found;
}

bool Inside(const Letters& whole, const Letters& part)
{
    // Letters are compared whole, so a match cannot begin inside a multi-byte letter. Within
    // "START", "TAR" is found by the forward search and "RAT" by the one over the reversed word.
    // Words of equal length are compared too, so a word that is another one reversed counts as
    // inside it.
    if (part.empty() || part.size() > whole.size()) return false;
    if (std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end()) return true;
    return std::search(whole.rbegin(), whole.rend(), part.begin(), part.end()) != whole.rend();
}

// The category keys whose lists hold the translation.
std::vector<std::string> CategoriesOf(const Categories& categories, const std::string& translation)
{
    // The match is exact, case included. A translation listed under several categories gives all
    // their keys, in the order the categories are walked; an empty result means no category has
    // it.
    std::vector<std::string> keys;
    for (const auto& [key, list] : categories)
        if (std::find(list.begin(), list.end(), translation) != list.end()) keys.push_back(key);
    return keys;
}

// A placement's cells from start to end, when its line is straight and runs in its named
// direction; nothing otherwise (CheckBoard names the fault).
std::vector<std::pair<int, int>> LineCells(const Placement& p)
{
    const int d = static_cast<int>(p.Direction);
    const int dRow = p.EndingRowIndex - p.StartingRowIndex, dColumn = p.EndingColumnIndex - p.StartingColumnIndex;
    // The range of d is settled before it indexes DirectionSteps. A slanted line must change rows
    // and columns by the same amount: (1,1) to (4,4) passes, (1,1) to (3,4) does not.
    if (d < 0 || d > 7 || (dRow != 0 && dColumn != 0 && std::abs(dRow) != std::abs(dColumn))) return {};
    const auto step = DirectionSteps[d];
    // A single-cell placement has no direction of its own, so any of the eight is accepted for it.
    // The grid's bounds and the word's length are not looked at here.
    if ((dRow != 0 || dColumn != 0) && (Sign(dRow) != step.row || Sign(dColumn) != step.column)) return {};
    std::vector<std::pair<int, int>> cells;
    for (int k = 0; k <= std::max(std::abs(dRow), std::abs(dColumn)); ++k)
        cells.emplace_back(p.StartingRowIndex + step.row * k, p.StartingColumnIndex + step.column * k);
    return cells;
}

// The parallel line of its axis that a cell lies on, for words of direction d.
int ParallelLine(int d, std::pair<int, int> cell)
{
    // Directions d and d + 4 run opposite ways along one axis, so the remainder names the axis. On
    // the rising diagonal (3,2) and (2,3) both give 5; on the falling one (2,3) and (3,4) both
    // give 1.
    switch (d % 4) {
    case 0: return cell.second;               // vertical: the column
    case 1: return cell.first + cell.second;  // rising diagonal
    case 2: return cell.first;                // horizontal: the row
    default: return cell.second - cell.first; // falling diagonal
    }
}

// Same direction, neighbouring parallel lines, and rows or columns in common for at least half
// the shorter word.
bool Stripe(int direction, const std::vector<std::pair<int, int>>& a, const std::vector<std::pair<int, int>>& b)
{
    // One cell per word is enough, since all cells of a word give the same line number. Both words
    // must have the given direction and at least one cell.
    if (std::abs(ParallelLine(direction, a.front()) - ParallelLine(direction, b.front())) != 1) return false;
    std::set<int> rowsA, columnsA;
    for (const auto& [r, c] : a) {
        rowsA.insert(r);
        columnsA.insert(c);
    }
    size_t sharedRows = 0, sharedColumns = 0;
    for (const auto& [r, c] : b) {
        sharedRows += rowsA.contains(r) ? 1 : 0;
        sharedColumns += columnsA.contains(c) ? 1 : 0;
    }
    // The larger count is used because horizontal neighbours share columns but no row, and
    // vertical ones the reverse. With six letters in row 2, columns 0 to 5, and four in row 3,
    // columns 4 to 7, two columns are shared and 2 * 2 >= 4 makes a stripe; starting at column 5
    // the second word would share one, and there would be none.
    return 2 * std::max(sharedRows, sharedColumns) >= std::min(a.size(), b.size());
}

} // namespace

void CheckLayout(const std::string& path, const BoardData& board, Difficulties difficulty, Breaches& breaches)
{
    auto fail = [&](const std::string& rule) { breaches.push_back(path + ": " + rule); };
    const bool easy = difficulty == Difficulties::Easy;
    // lines and of grow together, so index i means the same placement in both. Placements without
    // a usable line are in neither, and n counts only the usable ones.
    std::vector<std::vector<std::pair<int, int>>> lines;
    std::vector<const Placement*> of;
    std::map<std::pair<int, int>, int> words; // cell -> words through it
    for (const auto& p : board.Placements) {
        auto cells = LineCells(p);
        if (cells.empty()) continue;
        for (const auto& cell : cells) ++words[cell];
        lines.push_back(std::move(cells));
        of.push_back(&p);
    }
    if (lines.empty()) return;
    const size_t n = lines.size();

    std::set<int> axes;
    std::map<int, size_t> perDirection;
    for (const auto* p : of) {
        axes.insert(static_cast<int>(p->Direction) % 4);
        ++perDirection[static_cast<int>(p->Direction)];
    }
    const size_t leastAxes = easy ? 3 : 4;
    if (axes.size() < leastAxes)
        fail("its words lie on " + std::to_string(axes.size()) + " of the four axes; " + EnumName(difficulty) + " boards use at least "
             + std::to_string(leastAxes));
    // Multiplying avoids the rounding of a division. With 7 words an easy board allows 3 in one
    // direction, as 6 is not over 7, but not 4; the harder ones allow 2 but not 3, as 9 is over 7.
    for (const auto& [d, count] : perDirection)
        if (easy ? count * 2 > n : count * 3 > n)
            fail(std::to_string(count) + " of " + std::to_string(n) + " words run " + EnumName(static_cast<Direction>(d))
                 + "; no direction holds more than " + (easy ? "half of an " : "a third of a ") + EnumName(difficulty) + " board's words");

    // The pairs are gathered first because a single stripe is tolerated and each message gives the
    // total. From two on, every pair is reported. Words in opposite directions are not paired,
    // although they lie on the same axis.
    std::vector<std::string> stripes;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (of[i]->Direction == of[j]->Direction && Stripe(static_cast<int>(of[i]->Direction), lines[i], lines[j]))
                stripes.push_back("\"" + of[i]->Word + "\" and \"" + of[j]->Word + "\"");
    if (stripes.size() > 1)
        for (const auto& pair : stripes)
            fail(pair + " lie side by side in one direction: " + std::to_string(stripes.size())
                 + " such stripes, and a board shows at most one");

    // A word counts as crossing when any of its cells belongs to another word too, so one shared
    // cell counts for both words. Of 9 words 2 are too few, as 8 < 9, and 3 are enough.
    size_t crossing = 0;
    for (const auto& line : lines)
        crossing += std::any_of(line.begin(), line.end(), [&](const auto& cell) { return words[cell] > 1; }) ? 1 : 0;
    if (crossing * 4 < n)
        fail("only " + std::to_string(crossing) + " of " + std::to_string(n) + " words cross another word; at least a quarter do");

    std::vector<std::pair<int, int>> leftover;
    for (int r = 0; r < static_cast<int>(board.Board.size()); ++r)
        for (int c = 0; c < static_cast<int>(board.Board[static_cast<size_t>(r)].size()); ++c)
            if (!words.contains({r, c})) leftover.emplace_back(r, c);
    // A single leftover cell lies on a line of every axis, so the test starts at two. The cells
    // need not touch: a row with gaps between them counts as well. Two different cells share a
    // line on at most one axis, so the break hides no second finding.
    if (leftover.size() > 1)
        for (int d = 0; d < 4; ++d) {
            const int line = ParallelLine(d, leftover.front());
            if (std::all_of(leftover.begin(), leftover.end(), [&](const auto& cell) { return ParallelLine(d, cell) == line; })) {
                static const char* const names[] = {"column", "diagonal", "row", "diagonal"};
                fail(std::string("the closing word's cells all lie on one ") + names[d] + ", where they look like one more word to find");
                break;
            }
        }
}

void CheckClosingRepeats(const std::string& language, const std::map<std::string, std::string>& closingOfBoard, Breaches& breaches)
{
    // Turns the map round, from board to closing word into closing word to boards. Being sorted,
    // it gives the messages the same order on every run. Words are compared exactly, and the third
    // board is the first to break the rule.
    std::map<std::string, std::vector<std::string>> boardsOf;
    for (const auto& [board, closing] : closingOfBoard) boardsOf[closing].push_back(board);
    for (const auto& [closing, boards] : boardsOf)
        if (boards.size() > 2) {
            std::string list;
            for (const auto& b : boards) list += (list.empty() ? "" : ", ") + b;
            breaches.push_back(language + ": the closing word \"" + closing + "\" ends " + std::to_string(boards.size())
                               + " boards (" + list + "); a word closes two boards of a language at most");
        }
}

int SentenceCount(const std::string& text)
{
    static const std::string ideographicStop = "\u3002", danda = "\u0964";
    int count = 0;
    // A stop counts only before a space or at the end of the text, so the point in "3.5 g" is
    // passed over and the dots of "..." count at most once. An abbreviation followed by a space
    // counts as an end too, and a text without a closing stop can give 0.
    auto endsThere = [&](size_t after) { return after == text.size() || text[after] == ' '; };
    for (size_t i = 0; i < text.size(); ++i) {
        if ((text[i] == '.' || text[i] == '!' || text[i] == '?') && endsThere(i + 1)) ++count;
        // Japanese ends a sentence with the ideographic full stop and no space after it; Hindi with
        // the danda.
        else if (text.compare(i, ideographicStop.size(), ideographicStop) == 0) ++count;
        else if (text.compare(i, danda.size(), danda) == 0 && endsThere(i + danda.size())) ++count;
    }
    return count;
}

std::string ClosingWord(const BoardData& board)
{
    std::vector<std::vector<bool>> covered(board.Board.size());
    for (size_t r = 0; r < board.Board.size(); ++r) covered[r].assign(board.Board[r].size(), false);
    for (const auto& p : board.Placements) {
        // The step comes from the two ends, not from the named Direction, so a placement whose
        // direction is named wrongly still covers its cells here. Cells off the grid are passed
        // over below.
        const int dr = Sign(p.EndingRowIndex - p.StartingRowIndex), dc = Sign(p.EndingColumnIndex - p.StartingColumnIndex);
        const int steps = std::max(std::abs(p.EndingRowIndex - p.StartingRowIndex), std::abs(p.EndingColumnIndex - p.StartingColumnIndex));
        for (int k = 0; k <= steps; ++k) {
            const int r = p.StartingRowIndex + dr * k, c = p.StartingColumnIndex + dc * k;
            if (r >= 0 && r < static_cast<int>(covered.size()) && c >= 0 && c < static_cast<int>(covered[static_cast<size_t>(r)].size()))
                covered[static_cast<size_t>(r)][static_cast<size_t>(c)] = true;
        }
    }
    std::string word;
    // Leftover cells are read row by row, left to right, and that order is the spelling of the
    // closing word; an empty result means no cell is left.
    for (size_t r = 0; r < board.Board.size(); ++r)
        for (size_t c = 0; c < board.Board[r].size(); ++c)
            if (!covered[r][c]) word += board.Board[r][c];
    return word;
}

// context.dictionary and context.categories are used without a test for null and have to be set.
// words may be null; otherwise the word of every placement is appended, faulty ones included, once
// the grid has the right size. The tests of a placement build on each other, so one that fails on
// its direction, line or spelling skips the rest of its own.
void CheckBoard(const std::string& path, const BoardData& board, const BoardContext& context, Breaches& breaches,
                std::vector<std::string>* words)
{
    auto fail = [&](const std::string& rule) { breaches.push_back(path + ": " + rule); };
    const auto language = context.language;
    const int rows = BoardHelper::GetRowsCount(context.difficulty), columns = BoardHelper::GetColumnsCount(context.difficulty);
    const std::string size = std::to_string(rows) + " by " + std::to_string(columns);

    // The grid has the rows and columns of the difficulty.
    if (static_cast<int>(board.Board.size()) != rows) {
        fail("the grid has " + std::to_string(board.Board.size()) + " rows; a " + EnumName(context.difficulty) + " board is " + size);
        // Everything below indexes the grid by these rows and columns, so a wrong size ends the
        // check of this board.
        return;
    }
    for (int r = 0; r < rows; ++r)
        if (static_cast<int>(board.Board[static_cast<size_t>(r)].size()) != columns) {
            fail("row " + std::to_string(r) + " has " + std::to_string(board.Board[static_cast<size_t>(r)].size())
                 + " letters; a " + EnumName(context.difficulty) + " board is " + size);
            return;
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            const auto& cell = board.Board[static_cast<size_t>(r)][static_cast<size_t>(c)];
            const auto letters = WordsHelper::GetCharArray(cell, language);
            if (letters.size() != 1 || letters[0] != cell)
                fail("cell " + Cell(r, c) + " holds \"" + cell + "\", which is not one grid letter");
        }
    if (board.Placements.empty()) fail("the board hides no words");

    // The words of a board are all different: found words form a set.
    std::set<std::string> seen;
    for (const auto& p : board.Placements)
        if (!seen.insert(p.Word).second) fail("\"" + p.Word + "\" is hidden twice (the words of a board are all different)");

    // Both lists get their entry before any continue, so index i stays in step with
    // board.Placements for the passes below. laid turns true only for a word whose line,
    // direction, length and spelling all hold.
    std::vector<Letters> lettersOf;
    std::vector<bool> laid;
    std::set<std::string> categoriesSeen;
    size_t ofOtherCategories = 0;
    for (const auto& p : board.Placements) {
        const std::string word = "\"" + p.Word + "\"";
        if (words) words->push_back(p.Word);
        auto letters = WordsHelper::GetCharArray(p.Word, language);
        lettersOf.push_back(letters);
        laid.push_back(false);

        if (!WordsHelper::IsValidWord(p.Word, language, false)) fail(word + " is not fit for a board (IsValidWord with the rules on)");
        if (Join(letters) != p.Word) fail(word + ": its grid letters do not join back to the word, so no line of cells spells it");

        // Each word lies on the grid, on a straight line in its named direction, spelling the word.
        const int d = static_cast<int>(p.Direction);
        if (d < 0 || d > 7) {
            fail(word + ": Direction " + std::to_string(d) + " is not one of the eight directions");
            continue;
        }
        const bool onGrid = p.StartingRowIndex >= 0 && p.StartingRowIndex < rows && p.StartingColumnIndex >= 0
                         && p.StartingColumnIndex < columns && p.EndingRowIndex >= 0 && p.EndingRowIndex < rows
                         && p.EndingColumnIndex >= 0 && p.EndingColumnIndex < columns;
        // The cells are read by index further down, so both ends must be on the grid first; the
        // cells between two such ends on a straight line are then on it too.
        if (!onGrid) {
            fail(word + ": its start " + Cell(p.StartingRowIndex, p.StartingColumnIndex) + " or end "
                 + Cell(p.EndingRowIndex, p.EndingColumnIndex) + " lies off the grid");
            continue;
        }
        const int dRow = p.EndingRowIndex - p.StartingRowIndex, dColumn = p.EndingColumnIndex - p.StartingColumnIndex;
        if (dRow != 0 && dColumn != 0 && std::abs(dRow) != std::abs(dColumn)) {
            fail(word + ": start and end are not on one straight line");
            continue;
        }
        const auto step = DirectionSteps[d];
        if ((dRow != 0 || dColumn != 0) && (Sign(dRow) != step.row || Sign(dColumn) != step.column)) {
            fail(word + ": Direction is " + EnumName(p.Direction) + " but the line runs the other way");
            continue;
        }
        const int cells = std::max(std::abs(dRow), std::abs(dColumn)) + 1;
        if (cells != static_cast<int>(letters.size())) {
            fail(word + ": the line holds " + std::to_string(cells) + " cells and the word " + std::to_string(letters.size()) + " letters");
            continue;
        }
        Letters spelled;
        for (int k = 0; k < cells; ++k)
            spelled.push_back(board.Board[static_cast<size_t>(p.StartingRowIndex + step.row * k)][static_cast<size_t>(p.StartingColumnIndex + step.column * k)]);
        if (spelled != letters) {
            fail(word + ": the cells from start to end spell \"" + Join(spelled) + "\"");
            continue;
        }
        // Set before the dictionary is asked, so a word that is missing there still takes part in
        // the search for copies and in the count of covered cells.
        laid.back() = true;

        // In the dictionary, with a translation of the category list.
        auto entry = context.dictionary->Get(p.Word);
        if (entry->Translation.empty()) {
            fail(word + " has no entry in the dictionary of " + EnumName(language));
            continue;
        }
        auto keys = CategoriesOf(*context.categories, entry->Translation);
        if (keys.empty()) {
            fail(word + ": its translation \"" + entry->Translation + "\" is not a word of CategoriesSet");
            continue;
        }
        for (const auto& key : keys) categoriesSeen.insert(key);
        if (context.category != "Mixed" && std::find(keys.begin(), keys.end(), context.category) == keys.end()) ++ofOtherCategories;
    }
    // Half is already too many: of 8 words 3 may be of other categories and 4 may not. Words that
    // failed an earlier test are in the total but not among the others.
    if (context.category != "Mixed" && ofOtherCategories * 2 >= board.Placements.size() && !board.Placements.empty())
        fail(std::to_string(ofOtherCategories) + " of " + std::to_string(board.Placements.size()) + " words are not of the category "
             + context.category);
    if (context.category == "Mixed" && categoriesSeen.size() < 3 && !board.Placements.empty())
        fail("a Mixed board whose words come from " + std::to_string(categoriesSeen.size()) + " categories (it mixes at least 3)");

    // No second copy: each word is read only at its own placement, in none of the eight
    // directions elsewhere (a palindrome reads again backwards from its last cell).
    for (size_t i = 0; i < board.Placements.size(); ++i) {
        if (!laid[i]) continue;
        const auto& p = board.Placements[i];
        for (const auto& r : Readings(board.Board, lettersOf[i]))
            if (r.row != p.StartingRowIndex || r.column != p.StartingColumnIndex || r.direction != static_cast<int>(p.Direction))
                fail("\"" + p.Word + "\" can also be read from " + Cell(r.row, r.column) + " going "
                     + EnumName(static_cast<Direction>(r.direction)) + ": a second copy");
    }
    // Both orders of each pair are tried because Inside looks one way only. Equal words are left
    // out, as the test for repeated words above has reported them.
    for (size_t i = 0; i < board.Placements.size(); ++i)
        for (size_t j = 0; j < board.Placements.size(); ++j)
            if (i != j && board.Placements[i].Word != board.Placements[j].Word && Inside(lettersOf[j], lettersOf[i]))
                fail("\"" + board.Placements[i].Word + "\" stands inside \"" + board.Placements[j].Word + "\": a second copy");

    // No filler letters: the cells of no word spell a real word of the language.
    const auto closing = ClosingWord(board);
    if (closing.empty()) {
        fail("every cell belongs to a word, so there is no closing word");
        return;
    }
    const std::string shown = "the closing word \"" + closing + "\"";
    auto entry = context.dictionary->Get(closing);
    if (entry->Translation.empty()) fail(shown + " is not in the dictionary: the leftover cells are filler letters");
    else if (auto keys = CategoriesOf(*context.categories, entry->Translation); keys.empty())
        fail(shown + ": its translation \"" + entry->Translation + "\" is not a word of CategoriesSet");
    else if (context.category != "Mixed" && std::find(keys.begin(), keys.end(), context.category) == keys.end())
        fail(shown + " (\"" + entry->Translation + "\") is of " + keys.front() + ", not of the board's category " + context.category);
    if (!WordsHelper::IsValidWord(closing, language, false)) fail(shown + " is not fit (IsValidWord with the rules on)");
    size_t leftover = 0;
    for (const auto& row : board.Board) leftover += row.size();
    // A set counts a crossing cell once: words of 5 and 4 letters that cross cover 8 cells, not 9.
    // On an 8 by 8 board with 58 cells covered, 6 are left, and the closing word has to split into
    // 6 letters. Only laid words are counted here, while ClosingWord covers the cells of every
    // placement.
    std::set<std::pair<int, int>> covered;
    for (size_t i = 0; i < board.Placements.size(); ++i) {
        if (!laid[i]) continue;
        const auto& p = board.Placements[i];
        const auto step = DirectionSteps[static_cast<int>(p.Direction)];
        for (size_t k = 0; k < lettersOf[i].size(); ++k)
            covered.insert({p.StartingRowIndex + step.row * static_cast<int>(k), p.StartingColumnIndex + step.column * static_cast<int>(k)});
    }
    leftover -= covered.size();
    if (WordsHelper::GetCharArray(closing, language).size() != leftover)
        fail(shown + " does not split into its " + std::to_string(leftover) + " cells again");
}

void CheckIndex(const AvailableBoards& index, const Categories& categories, int perCategory, int perMixed, Breaches& breaches)
{
    const std::string where = "Boards/AvailableBoards: ";
    // One set serves all languages, categories and difficulties, so a name listed in any two
    // places is reported at the second.
    std::set<std::string> names;
    std::set<std::string> languageNames;
    for (int l = 0; l < LanguageCount; ++l) languageNames.insert(EnumName(static_cast<Languages>(l)));
    for (const auto& [key, entry] : index.Languages)
        if (!languageNames.contains(key)) breaches.push_back(where + "\"" + key + "\" is not the name of a language");

    for (const auto& language : languageNames) {
        const auto* entry = index.Languages.Find(language);
        if (!entry) {
            breaches.push_back(where + "no entry for " + language + " (the game looks every language up by its exact name)");
            continue;
        }
        for (const auto& [key, list] : entry->Categories)
            if (key != "Mixed" && !categories.contains(key))
                breaches.push_back(where + language + "/" + key + " is not a category of CategoriesSet");
        std::vector<std::string> expected;
        for (const auto& [key, list] : categories) expected.push_back(key);
        expected.push_back("Mixed");
        for (const auto& key : expected) {
            const auto* category = entry->Categories.Find(key);
            const std::string at = where + language + "/" + key;
            if (!category) {
                breaches.push_back(at + " is missing (every language has every category and Mixed)");
                continue;
            }
            if (!category->Boards) {
                breaches.push_back(at + " has no Boards map");
                continue;
            }
            const int least = key == "Mixed" ? perMixed : perCategory;
            for (auto difficulty : AllDifficulties) {
                // A missing list counts as 0 boards and is reported by the same comparison as a
                // short one; the names can only be walked when there is a list.
                const auto* list = category->Boards->Find(difficulty);
                const size_t count = list ? list->size() : 0;
                if (static_cast<int>(count) < least)
                    breaches.push_back(at + "/" + EnumName(difficulty) + " lists " + std::to_string(count) + " boards; at least "
                                       + std::to_string(least) + " are needed");
                if (!list) continue;
                for (const auto& name : *list)
                    if (!names.insert(name).second)
                        breaches.push_back(at + "/" + EnumName(difficulty) + ": the board name \"" + name
                                           + "\" is used twice (the used-board set is one for all languages)");
            }
            if (category->UniqueWordsCount <= 0) breaches.push_back(at + " has UniqueWordsCount " + std::to_string(category->UniqueWordsCount));
        }
    }
    for (const auto& [key, list] : categories)
        if (list.empty()) breaches.push_back("CategoriesSet: the category \"" + key + "\" has no words");
}

void CheckSeed(const InitialData& seed, size_t players, Breaches& breaches)
{
    const std::string where = "InitialData: ";
    if (!seed.Leaderboards) {
        breaches.push_back(where + "no Leaderboards (the leaderboard reads every difficulty's list)");
        return;
    }
    for (auto difficulty : AllDifficulties) {
        const auto* list = seed.Leaderboards->Find(difficulty);
        const std::string at = where + EnumName(difficulty);
        if (!list) {
            breaches.push_back(at + ": no list (the leaderboard reads every difficulty's list)");
            continue;
        }
        if (list->size() != players)
            breaches.push_back(at + ": " + std::to_string(list->size()) + " players; the seed has " + std::to_string(players));
        // The set is made anew for each difficulty, so one nickname may stand in two lists. An
        // empty nickname is not put in, so two of them are not also reported as repeats.
        std::set<std::string> nicknames;
        // least starts at the largest int, so no player's points can lie above it. An empty list
        // leaves it there, which is why the range test below asks for players first.
        int least = std::numeric_limits<int>::max(), most = 0;
        for (size_t i = 0; i < list->size(); ++i) {
            const auto& player = (*list)[i];
            if (player.NickName.empty()) breaches.push_back(at + "[" + std::to_string(i) + "]: no nickname");
            else if (!nicknames.insert(player.NickName).second)
                breaches.push_back(at + "[" + std::to_string(i) + "]: the nickname \"" + player.NickName + "\" repeats");
            if (player.Points < 0) breaches.push_back(at + "[" + std::to_string(i) + "]: negative points");
            least = std::min(least, player.Points);
            most = std::max(most, player.Points);
        }
        // The lowest must be 100 or less and the highest 1000 or more: 40 to 5200 passes, 150 to
        // 5200 does not.
        if (!list->empty() && (least > 100 || most < 1000))
            breaches.push_back(at + ": points run from " + std::to_string(least) + " to " + std::to_string(most)
                               + "; a new player should start near the bottom (a few dozen) below players of thousands");
    }
}

void CheckLadder(const LibraryDefinitions& ladder, size_t levels, Breaches& breaches)
{
    const std::string where = "LibraryDefinitions: ";
    if (ladder.Definitions.size() < levels)
        breaches.push_back(where + std::to_string(ladder.Definitions.size()) + " levels; at least " + std::to_string(levels) + " are needed");
    // Starting from 0 makes the first level require at least one word. previous moves on even
    // after a breach, so in 10, 50, 30, 40 only the 30 is reported.
    int previous = 0;
    for (size_t i = 0; i < ladder.Definitions.size(); ++i) {
        const auto& level = ladder.Definitions[i];
        const std::string at = where + "level " + std::to_string(i + 1) + " (" + level.Title + "): ";
        if (level.WordsRequirements <= previous)
            breaches.push_back(at + "WordsRequirements " + std::to_string(level.WordsRequirements) + " does not grow from "
                               + std::to_string(previous) + " (levels come in order of growing requirements)");
        previous = level.WordsRequirements;
        if (level.Title.empty()) breaches.push_back(at + "no title");
        if (level.SourceLabel.empty()) breaches.push_back(at + "no source label");
        // rfind with position 0 tries the start of the text only; the test for a missing address
        // comes first because the next one dereferences it.
        if (!level.SourceAddress || level.SourceAddress->rfind("https://", 0) != 0) breaches.push_back(at + "no https source address");
        const int sentences = SentenceCount(level.Description);
        if (sentences < 2 || sentences > 3)
            breaches.push_back(at + "the description has " + std::to_string(sentences) + " sentences, not two or three");
    }
}

void CheckDictionary(const std::string& path, Languages language, const std::vector<WordInfoData>& entries,
                     const Categories& categories, size_t perCategory, Breaches& breaches)
{
    std::map<std::string, size_t> fitPerCategory;
    std::set<std::string> keys;
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto& e = entries[i];
        const std::string at = path + "[" + std::to_string(i) + "] \"" + e.Word + "\": ";
        if (e.Word.empty()) {
            breaches.push_back(at + "no word");
            continue;
        }
        if (!keys.insert(WordsDictionary::CaseKey(e.Word)).second)
            breaches.push_back(at + "repeats a word (ignoring case), which hides the earlier entry");
        auto of = CategoriesOf(categories, e.Translation);
        if (of.empty()) breaches.push_back(at + "the translation \"" + e.Translation + "\" is not a word of CategoriesSet");
        // English needs exactly one sentence, so an empty description is a breach there; other
        // languages may leave it empty.
        if (language == Languages::English) {
            if (e.Translation != e.Word) breaches.push_back(at + "an English word translates as itself, not as \"" + e.Translation + "\"");
            if (SentenceCount(e.Description) != 1) breaches.push_back(at + "the description is not one sentence");
        } else if (!e.Description.empty() && SentenceCount(e.Description) != 1) {
            breaches.push_back(at + "its own description is not one sentence");
        }
        if (WordsHelper::IsValidWord(e.Word, language, false))
            for (const auto& key : of) ++fitPerCategory[key];
    }
    // Looking up with [] makes a count of 0 for a category that no fit word belongs to, so it is
    // reported as well. A word of two categories has counted for both.
    for (const auto& [key, list] : categories)
        if (fitPerCategory[key] < perCategory)
            breaches.push_back(path + ": " + std::to_string(fitPerCategory[key]) + " words of " + key + " pass IsValidWord; at least "
                               + std::to_string(perCategory) + " are needed");
}

} // namespace ContentRules
