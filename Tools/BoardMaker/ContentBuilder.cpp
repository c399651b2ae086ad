/*
 * Turns the word lists into board files, descriptions, an index and a few shared files.
 * BuildContent checks the sources, runs one LanguageBuilder per language on threads and merges the
 * results in language order. Inside a builder, Prepare comes first because the later steps look
 * words up by number in its tables. The boards are then made in a fixed order, and each recorded
 * board changes the usage, lending and closing counts that steer the next one, so that order is
 * part of the result. Problems are gathered as text, and a single one makes the whole build fail.
 */
#include "Tools/BoardMaker/ContentBuilder.h"

#include "Platform/Json/Json.h"
#include "Platform/Time/TimeZone.h"
#include "Scripts/AvailableBoards.h"
#include "Scripts/Game/Board/BoardData.h"
#include "Scripts/Game/Board/BoardHelper.h"
#include "Scripts/Game/WordsHelper.h"
#include "Scripts/InitialData.h"
#include "Scripts/WordInfo/WordInfoData.h"
#include "Tools/BoardMaker/BoardGenerator.h"
#include "Tools/BoardMaker/ContentFigures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <thread>
#include <unordered_map>

namespace BoardMaker {

using namespace Tandorel;

namespace {

// Indexed by the Languages value, so the order must follow the enum. The code starts every board
// name, and the name seeds the board's random numbers, so changing a code also changes that
// language's boards.
constexpr std::array<const char*, LanguageCount> LanguageCodes = {
    "en", "es", "de", "fr", "it", "pt", "uk", "ru", "cs", "pl", "ja", "tr", "hi", "ko", "id", "nl",
};
// The most letters a closing word may have, which also sizes the by-length tables. Hidden words
// are limited by the grid instead.
constexpr int MaxLetters = 12;
// Tries per MakeBoard call, not per board: a category board may make four calls (1600 tries) and a
// Mixed board eight (3200).
constexpr int AttemptsPerBoard = 400;
constexpr int MaxClosingUses = 2; // boards of one language a word may close

// Called from several language threads at once. C++ initialises a local static only once even
// then, so the shared zone needs no lock.
template <class T>
std::string ToJson(const T& value)
{
    // Content holds no dates; a fixed zone keeps the text independent of the machine.
    static const Platform::FixedTimeZone utc {Platform::TimeSpan()};
    return Platform::Json::Write(value, utc);
}

std::string Lower(std::string text)
{
    // The cast to unsigned char matters: tolower is undefined for the negative values that a plain
    // char may hold outside ASCII.
    for (auto& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string Join(const std::vector<std::string>& letters)
{
    std::string out;
    for (const auto& l : letters) out += l;
    return out;
}

// The direction bonus by difficulty: easy boards lean to the directions read most easily
// (left to right, top to bottom), hard boards use all eight alike.
std::array<int, 8> DirectionWeights(Difficulties difficulty)
{
    // Indexed by Direction value. The widest gap is 50, half of what the packer gives for one
    // newly filled cell, so the bonus tips close choices and does not force a direction.
    switch (difficulty) {
    case Difficulties::Easy: return {10, 25, 60, 40, 60, 10, 10, 10};
    case Difficulties::Medium: return {25, 35, 45, 40, 45, 25, 25, 25};
    default: return {40, 40, 40, 40, 40, 40, 40, 40};
    }
}

// One word of the language. Its index in `words` is the word number used by gridWords, conflicts,
// usage, closingUses and the placements, so the list must not be reordered once Prepare has filled
// it.
struct LanguageWord {
    std::string text;
    std::string conceptKey;
    std::string description;
    // Index into `categories`.
    size_t category = 0;
    std::vector<std::string> letterTexts;
    bool boardWord = false;   // may be hidden on a board
    bool closingWord = false; // may close a board
};

// What one language hands back to BuildContent. Each thread fills its own, and they are merged
// once the threads have ended.
struct LanguageResult {
    std::map<std::string, std::string> files;
    AvailableBoardsForLanguage index;
    std::vector<std::string> summary;
    std::vector<std::string> errors;
    std::vector<BoardFacts> facts;
    int boards = 0;
};

// Whether `part` stands in `whole`, forwards or backwards.
bool Contains(const std::vector<int>& whole, const std::vector<int>& part)
{
    if (part.size() > whole.size()) return false;
    if (std::search(whole.begin(), whole.end(), part.begin(), part.end()) != whole.end()) return true;
    // Searching the reversed word finds a backward match: 3 2 is not in 1 2 3 read forwards, but
    // it is in 3 2 1.
    return std::search(whole.rbegin(), whole.rend(), part.begin(), part.end()) != whole.rend();
}

// Makes all boards of one language. The sources and options are shared with the other builders and
// only read, while everything that changes belongs to the object. A builder serves for one Build,
// which moves the result out.
class LanguageBuilder {
public:
    LanguageBuilder(const Sources& sources, const BuildOptions& options, Languages language)
        : sources(sources), options(options), language(language), name(Platform::Json::EnumName(language)),
          code(LanguageCodes[static_cast<size_t>(language)])
    {
    }

    LanguageResult Build()
    {
        Prepare();
        if (!result.errors.empty()) return std::move(result);
        for (size_t c = 0; c < categories.size(); ++c)
            for (auto difficulty : AllDifficulties)
                for (int n = 1; n <= options.boardsPerCategory; ++n) MakeOne(static_cast<int>(c), difficulty, n);
        // Mixed boards come last, so that the usage counted on the category boards leads them to
        // the words hidden least so far.
        for (auto difficulty : AllDifficulties)
            for (int n = 1; n <= options.mixedBoards; ++n) MakeOne(-1, difficulty, n);
        // Finish sums up a complete set of boards, so it is skipped when one has failed.
        if (!result.errors.empty()) return std::move(result);
        Finish();
        return std::move(result);
    }

private:
    // Gives each distinct letter text the next free number: "a", "b", "a" become 0, 1, 0.
    // letterTexts maps the number back to its text, which Record needs to write the cells.
    int Intern(const std::string& letter)
    {
        auto [it, fresh] = letterIds.emplace(letter, static_cast<int>(letterTexts.size()));
        if (fresh) letterTexts.push_back(letter);
        return it->second;
    }

    void Prepare()
    {
        const auto& lists = sources.words[static_cast<size_t>(language)];
        for (const auto& [category, list] : sources.concepts) {
            // Added even when the language has no list for it, so that a category's index matches
            // its place in sources.concepts, whose size closingOfCategory takes.
            categories.push_back(category);
            const auto* found = lists.Find(category);
            if (!found) continue;
            for (const auto& source : *found) {
                LanguageWord word;
                word.text = source.word;
                word.conceptKey = source.conceptKey;
                word.description = source.description;
                word.category = categories.size() - 1;
                word.letterTexts = WordsHelper::GetCharArray(source.word, language);
                words.push_back(std::move(word));
            }
        }

        std::vector<std::string> stranded, palindromes, unfit;
        gridWords.resize(words.size());
        // The index is the number of letters itself, hence one slot more than MaxLetters.
        closingByLength.assign(MaxLetters + 1, {});
        closingOfCategory.assign(sources.concepts.size(), std::vector<std::vector<int>>(MaxLetters + 1));
        for (size_t i = 0; i < words.size(); ++i) {
            auto& word = words[i];
            for (const auto& letter : word.letterTexts) gridWords[i].letters.push_back(Intern(letter));
            const bool valid = WordsHelper::IsValidWord(word.text, language, false);
            // A Hindi word whose letters do not join back (a stranded short i) cannot be laid
            // on the grid as itself.
            const bool faithful = Join(word.letterTexts) == word.text;
            // A word of one letter equals its reverse too and so counts as a palindrome.
            const auto& letters = gridWords[i].letters;
            // A palindrome reads the same from its last cell: a second copy on every board.
            const bool palindrome = std::equal(letters.begin(), letters.end(), letters.rbegin());
            // Only the first reason that applies is reported for a word.
            if (!valid) unfit.push_back(word.text);
            else if (!faithful) stranded.push_back(word.text);
            else if (palindrome) palindromes.push_back(word.text);
            // A palindrome may still close a board, because a closing word is spread over leftover
            // cells and is not read along a line.
            word.closingWord = valid && faithful;
            word.boardWord = valid && faithful && !palindrome;
            // A longer word gets no closing entry but may still be hidden where the grid has room
            // for it.
            if (word.closingWord && letters.size() <= MaxLetters) {
                closingByLength[letters.size()].push_back(static_cast<int>(i));
                closingOfCategory[word.category][letters.size()].push_back(static_cast<int>(i));
            }
        }

        conflicts.assign(words.size(), {});
        for (size_t i = 0; i < words.size(); ++i)
            for (size_t j = i + 1; j < words.size(); ++j) {
                if (!words[i].boardWord || !words[j].boardWord) continue;
                // Both words note the conflict, because the packer blocks only what the placed
                // word's own list names. "art" conflicts with "cart", and "tap" with "pat" read
                // backwards; words with the same letters conflict too.
                if (Contains(gridWords[i].letters, gridWords[j].letters) || Contains(gridWords[j].letters, gridWords[i].letters)) {
                    conflicts[i].push_back(static_cast<int>(j));
                    conflicts[j].push_back(static_cast<int>(i));
                }
            }
        usage.assign(words.size(), 0);
        closingUses.assign(words.size(), 0);
        categoryWords.assign(categories.size(), {});
        lentTo.assign(categories.size(), {});
        // Record dereferences Boards without asking, so every category needs its map before the
        // first board is made.
        for (const auto& category : categories) result.index.Categories[category].Boards.emplace();
        result.index.Categories["Mixed"].Boards.emplace();

        auto list = [](const std::vector<std::string>& items) {
            std::string out;
            for (const auto& item : items) out += (out.empty() ? "" : ", ") + item;
            return out;
        };
        int boardWords = static_cast<int>(std::count_if(words.begin(), words.end(), [](const LanguageWord& w) { return w.boardWord; }));
        result.summary.push_back(name + ": " + std::to_string(words.size()) + " words, " + std::to_string(boardWords) + " fit for boards");
        if (!unfit.empty()) result.summary.push_back("  not fit for a board (IsValidWord): " + list(unfit));
        if (!stranded.empty()) result.summary.push_back("  letters do not join back to the word: " + list(stranded));
        if (!palindromes.empty()) result.summary.push_back("  palindromes: " + list(palindromes));
    }

    // The pool of a board: its category's words first, and other words only when lent
    // (`lend`); a Mixed board takes the least used words of every category alike. Words lent
    // to the category before come before newly lent ones, so that the category's boards lend
    // few distinct words (they count in its UniqueWordsCount).
    void FillPool(BoardMaterial& material, int category, int longest, bool lend, Rng& rng)
    {
        // A word of twelve letters scores under 1600 in the packer, so these steps put a
        // category's own words first, words lent before second and new ones last, whatever the
        // usual bonuses and costs add up to.
        constexpr int LentAgain = 60000, LentAnew = 100000;
        std::vector<std::vector<std::pair<int, uint64_t>>> others(categories.size());
        // Null for a Mixed board, which must therefore be filled with `lend` false: the loop
        // follows this pointer whenever `lend` is set.
        const auto* lentBefore = category >= 0 ? &lentTo[static_cast<size_t>(category)] : nullptr;
        for (size_t i = 0; i < words.size(); ++i) {
            const auto& word = words[i];
            // `longest` is the longer side of the grid, and a word with more letters fits in no
            // direction.
            if (!word.boardWord || static_cast<int>(gridWords[i].letters.size()) > longest) continue;
            if (category >= 0 && static_cast<int>(word.category) == category) {
                material.pool.push_back(static_cast<int>(i));
                material.penalty.push_back(0);
            } else if (lend && lentBefore->contains(static_cast<int>(i))) {
                material.pool.push_back(static_cast<int>(i));
                material.penalty.push_back(LentAgain);
            } else if (category < 0 || lend) {
                // The random key is drawn once per word, before sorting. Drawing it inside the
                // comparison would give the sort an inconsistent order.
                others[word.category].emplace_back(static_cast<int>(i), rng.Next());
            }
        }
        for (auto& group : others)
            std::sort(group.begin(), group.end(), [&](const auto& a, const auto& b) {
                // Words hidden on fewer boards come first, and the random key decides among
                // equals.
                if (usage[static_cast<size_t>(a.first)] != usage[static_cast<size_t>(b.first)])
                    return usage[static_cast<size_t>(a.first)] < usage[static_cast<size_t>(b.first)];
                return a.second < b.second;
            });
        // Round by round, one word of each category.
        const size_t perCategory = category < 0 ? 20 : 15;
        // A category that runs out of words is passed over in the later rounds while the others go
        // on.
        for (size_t k = 0; k < perCategory; ++k)
            for (const auto& group : others)
                if (k < group.size()) {
                    material.pool.push_back(group[k].first);
                    material.penalty.push_back(category < 0 ? 0 : LentAnew);
                }
    }

    // Counts the categories of the hidden words only; the closing word does not add one.
    size_t CategoriesOn(const MadeBoard& made) const
    {
        std::set<size_t> seen;
        for (const auto& p : made.placements) seen.insert(words[static_cast<size_t>(p.word)].category);
        return seen.size();
    }

    // Makes one board and hands it to Record, or notes an error when every attempt failed. A
    // `category` of -1 stands for Mixed.
    void MakeOne(int category, Difficulties difficulty, int number)
    {
        const std::string categoryKey = category < 0 ? "Mixed" : categories[static_cast<size_t>(category)];
        std::string serial = std::to_string(number);
        // Pads to three digits: 7 becomes 007 and 1234 stays as it is. The size test keeps the
        // unsigned subtraction from wrapping round for longer numbers.
        serial.insert(0, serial.size() < 3 ? 3 - serial.size() : 0, '0');
        const std::string boardName = std::string(code) + "-" + Lower(categoryKey) + "-" + Lower(Platform::Json::EnumName(difficulty)) + "-" + serial;

        BoardShape shape;
        shape.rows = BoardHelper::GetRowsCount(difficulty);
        shape.columns = BoardHelper::GetColumnsCount(difficulty);
        const bool shortWords = language == Languages::Japanese || language == Languages::Hindi || language == Languages::Korean;
        // Words in these languages take up few cells, so a closing word of two letters is accepted
        // where the others need four.
        shape.minClosing = shortWords ? 2 : 4;
        shape.maxClosing = MaxLetters;
        shape.directionWeight = DirectionWeights(difficulty);
        shape.difficulty = difficulty;
        const int cells = shape.rows * shape.columns;
        const int longest = std::max(shape.rows, shape.columns);

        // Seeding from the name gives each board its own random sequence, however many numbers the
        // boards before it drew. Their usage and closing counts still influence it.
        Rng rng(StableHash(boardName, options.seed));
        std::optional<MadeBoard> made;
        bool lent = false;
        // A category board closes on a word of its own category where one fits, and on any
        // word of the language only when none does.
        const auto* ownClosing = category >= 0 ? &closingOfCategory[static_cast<size_t>(category)] : &closingByLength;
        // Each call starts with an empty material because FillPool appends to the pool. The
        // generator is not reseeded, so a repeated call explores other boards instead of failing
        // the same way again.
        auto attempt = [&](bool lend, const std::vector<std::vector<int>>* closing) {
            BoardMaterial material;
            material.words = &gridWords;
            material.conflicts = &conflicts;
            material.closingByLength = closing;
            material.closingUses = &closingUses;
            material.maxClosingUses = MaxClosingUses;
            material.letterCount = static_cast<int>(letterTexts.size());
            material.usage = &usage;
            FillPool(material, category, longest, lend, rng);
            made = MakeBoard(shape, material, rng, AttemptsPerBoard);
        };
        if (category >= 0) {
            int ownLetters = 0;
            for (size_t i = 0; i < words.size(); ++i)
                if (words[i].boardWord && static_cast<int>(words[i].category) == category
                    && static_cast<int>(gridWords[i].letters.size()) <= longest)
                    ownLetters += static_cast<int>(gridWords[i].letters.size());
            // A category whose words hold too few letters to cover the grid (short words of
            // Japanese, Hindi and Korean on the larger grids) borrows words of other
            // categories for the cells its own words cannot reach.
            const bool ownWordsMayCover = ownLetters >= cells * 13 / 10;
            // The order sets the priorities: an own closing word with own words, then with lent
            // words, and only then any closing word, again with own words first. as_const gives
            // both pointers the same type, without which the braced list could not be deduced.
            for (const std::vector<std::vector<int>>* closing : {ownClosing, &std::as_const(closingByLength)}) {
                if (!made && ownWordsMayCover) attempt(false, closing);
                if (!made) {
                    lent = true;
                    attempt(true, closing);
                }
            }
        } else {
            // A Mixed board mixes at least three categories.
            for (int round = 0; round < 8 && (!made || CategoriesOn(*made) < 3); ++round) attempt(false, ownClosing);
            // The last round may also end with too few categories, and such a board counts as not
            // made.
            if (made && CategoriesOn(*made) < 3) made.reset();
        }
        if (!made) {
            // The run goes on after a failure, so that one build reports every board that could
            // not be made.
            result.errors.push_back(BoardResourcePath(name, categoryKey, difficulty, boardName)
                                    + ": no board could be made from the word lists");
            return;
        }
        Record(*made, shape, category, categoryKey, difficulty, boardName, lent);
    }

    // Checks a made board, writes it as file data and updates the counts that later boards read. A
    // failed check adds an error but does not stop the rest, since a single error already fails
    // the build.
    void Record(const MadeBoard& made, const BoardShape& shape, int category, const std::string& categoryKey,
                Difficulties difficulty, const std::string& boardName, bool lent)
    {
        const std::string path = BoardResourcePath(name, categoryKey, difficulty, boardName);
        // Verify by a plain scan: each word is read at its placement and nowhere else.
        for (const auto& p : made.placements) {
            auto readings = FindReadings(made.cells, shape.rows, shape.columns, gridWords[static_cast<size_t>(p.word)].letters);
            // One reading is not enough by itself: it must also start at the placement and run in
            // the same direction.
            if (readings.size() != 1 || readings[0].row != p.row || readings[0].column != p.column || readings[0].direction != p.direction)
                result.errors.push_back(path + ": \"" + words[static_cast<size_t>(p.word)].text + "\" can be read "
                                        + std::to_string(readings.size()) + " times");
        }

        BoardData board;
        board.Board.assign(static_cast<size_t>(shape.rows), {});
        // Cells are stored row by row, so with 8 columns row 2, column 3 is cell 19. The letter
        // numbers become texts again here.
        for (int r = 0; r < shape.rows; ++r)
            for (int c = 0; c < shape.columns; ++c)
                board.Board[static_cast<size_t>(r)].push_back(letterTexts[static_cast<size_t>(made.cells[static_cast<size_t>(r * shape.columns + c)])]);
        int borrowed = 0;
        for (const auto& p : made.placements) {
            const auto& word = words[static_cast<size_t>(p.word)];
            const int n = static_cast<int>(gridWords[static_cast<size_t>(p.word)].letters.size());
            const auto step = DirectionSteps[p.direction];
            Placement placement;
            placement.Word = word.text;
            placement.Direction = static_cast<Direction>(p.direction);
            placement.StartingColumnIndex = p.column;
            placement.StartingRowIndex = p.row;
            // The end is the cell of the last letter, hence n - 1: five letters from column 7 with
            // a step of -1 end at column 3. The count is in grid letters, not in bytes of the
            // text.
            placement.EndingColumnIndex = p.column + step.column * (n - 1);
            placement.EndingRowIndex = p.row + step.row * (n - 1);
            board.Placements.push_back(placement);
            // Each earlier use lowers the word's score in the packer and moves it back in
            // FillPool, which spreads the words over the boards.
            ++usage[static_cast<size_t>(p.word)];
            ++directionsUsed[static_cast<size_t>(p.direction)];
            languageWords.insert(p.word);
            if (category >= 0) categoryWords[static_cast<size_t>(category)].insert(p.word);
            if (category >= 0 && static_cast<int>(word.category) != category) {
                ++borrowed;
                // On later boards of this category the word is lent again at the smaller penalty.
                lentTo[static_cast<size_t>(category)].insert(p.word);
            }
        }
        result.files[path + ".json"] = ToJson(board);
        const auto facts = Facts(made, shape, category, difficulty);
        // The packer keeps the layout rules; a board that slipped through is not shipped.
        const auto& layout = facts.layout;
        if (!KeepsLayoutRules(difficulty, layout) || facts.closingOnOneLine)
            result.errors.push_back(path + ": breaks the layout rules (" + std::to_string(layout.axes) + " axes, "
                                    + std::to_string(layout.topDirection) + " of " + std::to_string(layout.words)
                                    + " words in one direction, " + std::to_string(layout.stripes) + " stripes, "
                                    + std::to_string(layout.crossingWords) + " words crossing"
                                    + (facts.closingOnOneLine ? ", closing-word cells on one line)" : ")"));
        result.facts.push_back(facts);
        // Counted only once a board is recorded. When a word reaches MaxClosingUses, the packer
        // passes it over.
        ++closingUses[static_cast<size_t>(made.closingWord)];
        auto& boards = *result.index.Categories[categoryKey].Boards;
        boards[difficulty].push_back(boardName);
        ++result.boards;
        // `lent` alone only says that lending was tried: a later attempt may have succeeded with
        // the category's own words, and a board made with lending allowed may have needed none.
        if (lent && borrowed > 0)
            result.summary.push_back("  " + boardName + ": " + std::to_string(borrowed) + " of " + std::to_string(made.placements.size())
                                     + " words lent by other categories");
    }

    // Measures the finished board again from its placements, so the check in Record does not rest
    // on the packer's running counts.
    BoardFacts Facts(const MadeBoard& made, const BoardShape& shape, int category, Difficulties difficulty) const
    {
        BoardFacts facts;
        facts.language = language;
        facts.difficulty = difficulty;
        facts.mixed = category < 0;
        std::vector<Line> lines;
        std::vector<char> covered(made.cells.size(), 0);
        for (const auto& p : made.placements) {
            const Line line {p.row, p.column, p.direction, static_cast<int>(gridWords[static_cast<size_t>(p.word)].letters.size())};
            lines.push_back(line);
            const auto step = DirectionSteps[p.direction];
            for (int k = 0; k < line.length; ++k)
                covered[static_cast<size_t>((p.row + step.row * k) * shape.columns + p.column + step.column * k)] = 1;
        }
        facts.layout = MeasureLayout(shape.rows, shape.columns, lines);
        std::vector<int> leftover;
        // Cells under no placement belong to the closing word. A cell where words cross is marked
        // just once, whichever word comes first.
        for (size_t x = 0; x < covered.size(); ++x)
            if (!covered[x]) leftover.push_back(static_cast<int>(x));
        facts.closingOnOneLine = OnOneLine(leftover, shape.columns);
        const auto& closing = words[static_cast<size_t>(made.closingWord)];
        facts.closingWord = closing.text;
        // A Mixed board has no category of its own, so its closing word always counts as fitting.
        facts.closingOfOwnCategory = category < 0 || static_cast<int>(closing.category) == category;
        return facts;
    }

    // Adds the totals that are known only after the last board: the word counts, the check on
    // directions and the descriptions.
    void Finish()
    {
        // Words lent to the category are counted as well, each once however many boards hide it.
        for (size_t c = 0; c < categories.size(); ++c)
            result.index.Categories[categories[c]].UniqueWordsCount = static_cast<int>(categoryWords[c].size());
        // The Mixed entry gets the distinct words hidden on all boards of the language, not just
        // on the Mixed ones.
        result.index.Categories["Mixed"].UniqueWordsCount = static_cast<int>(languageWords.size());
        // Taken over the whole language, so a single board may lack a direction. A run that makes
        // no boards at all gets eight errors here.
        for (int d = 0; d < 8; ++d)
            if (directionsUsed[static_cast<size_t>(d)] == 0)
                result.errors.push_back(name + ": no board uses the direction " + Platform::Json::EnumName(static_cast<Direction>(d)));

        std::vector<WordInfoData> entries;
        // Every word gets its description, including those that are unfit for a board.
        for (const auto& word : words) entries.push_back({word.text, word.conceptKey, word.description});
        result.files["Descriptions/" + name + "/descriptions.json"] = ToJson(entries);

        std::string directions;
        for (int d = 0; d < 8; ++d)
            directions += (d ? " " : "") + Platform::Json::EnumName(static_cast<Direction>(d)) + " " + std::to_string(directionsUsed[static_cast<size_t>(d)]);
        result.summary.push_back("  " + std::to_string(result.boards) + " boards, " + std::to_string(languageWords.size())
                                 + " distinct board words; directions: " + directions);
    }

    const Sources& sources;
    const BuildOptions& options;
    const Languages language;
    const std::string name;
    const char* const code;
    LanguageResult result;

    // In the order of sources.concepts; the category numbers used throughout the class index this
    // list.
    std::vector<std::string> categories;
    std::vector<LanguageWord> words;
    std::vector<GridWord> gridWords;
    std::unordered_map<std::string, int> letterIds;
    std::vector<std::string> letterTexts;
    std::vector<std::vector<int>> conflicts;
    std::vector<std::vector<int>> closingByLength;                 // by letters
    std::vector<std::vector<std::vector<int>>> closingOfCategory;  // by category, then letters
    std::vector<int> closingUses;                                   // per word: boards it closes
    // Per word: the boards that hide it.
    std::vector<int> usage;
    // Per category: the distinct words on its boards, lent ones included.
    std::vector<std::set<int>> categoryWords;
    std::set<int> languageWords;
    std::vector<std::set<int>> lentTo; // per category: the words other categories lent to its boards
    // Placements by Direction value, over all boards of the language.
    std::array<int, 8> directionsUsed {};
};

// Checks what the build later takes for granted, before any thread starts.
void CheckSources(const Sources& sources, std::vector<std::string>& errors)
{
    for (auto difficulty : AllDifficulties)
        if (!sources.leaderboard.Find(difficulty))
            errors.push_back("Leaderboard.json: no list for " + Platform::Json::EnumName(difficulty));
    // Starting from 0 means that the first requirement must be positive.
    int previous = 0;
    for (size_t i = 0; i < sources.library.Definitions.size(); ++i) {
        int requirement = sources.library.Definitions[i].WordsRequirements;
        if (requirement <= previous)
            errors.push_back("LibraryDefinitions.json: $.Definitions[" + std::to_string(i) + "].WordsRequirements: "
                             + std::to_string(requirement) + " does not grow from " + std::to_string(previous));
        // Moves on even after an error, so each value is compared with its neighbour: for 10, 5, 7
        // only the 5 is reported.
        previous = requirement;
    }
}

} // namespace

// Returns false when it added to `errors`, which may already hold entries of the caller. After a
// language has failed, `content` holds the files and summaries merged so far but no figures, so it
// must not be used as a finished result.
bool BuildContent(const Sources& sources, const BuildOptions& options, BuiltContent& content, std::vector<std::string>& errors)
{
    const size_t errorsBefore = errors.size();
    CheckSources(sources, errors);
    if (errors.size() != errorsBefore) return false;

    // Sized before the threads start. Each writes only its own element, and the vector does not
    // grow while they run.
    std::vector<LanguageResult> results(LanguageCount);
    // Zero or less means one thread per language, and a larger number is cut to the number of
    // languages.
    const int threads = options.threads > 0 ? std::min(options.threads, LanguageCount) : LanguageCount;
    // Each language is made on its own from its own seeds, so the threads never share state and
    // the result does not depend on their number.
    for (int first = 0; first < LanguageCount; first += threads) {
        // Runs in batches, each waiting for its slowest language: sixteen languages on five
        // threads run as 5, 5, 5 and 1. `l` is captured by copy because the loop goes on changing
        // it.
        std::vector<std::thread> running;
        for (int l = first; l < std::min(first + threads, LanguageCount); ++l)
            running.emplace_back([&, l] {
                results[static_cast<size_t>(l)] = LanguageBuilder(sources, options, static_cast<Languages>(l)).Build();
            });
        // A thread must be joined before `running` is destroyed, or the program would be
        // terminated.
        for (auto& t : running) t.join();
    }

    AvailableBoards index;
    std::vector<BoardFacts> facts;
    // Merging by language number, not by which thread ended first, keeps the order of errors,
    // summary and facts the same on every run.
    for (int l = 0; l < LanguageCount; ++l) {
        auto& r = results[static_cast<size_t>(l)];
        facts.insert(facts.end(), r.facts.begin(), r.facts.end());
        errors.insert(errors.end(), r.errors.begin(), r.errors.end());
        content.summary.insert(content.summary.end(), r.summary.begin(), r.summary.end());
        // Moves the entries over without copying their texts; a path already present would keep
        // its first content.
        content.files.merge(r.files);
        content.boards += r.boards;
        index.Languages[Platform::Json::EnumName(static_cast<Languages>(l))] = std::move(r.index);
    }
    if (errors.size() != errorsBefore) return false;
    content.figures = ReportFigures(facts);

    InitialData seed;
    seed.Leaderboards.emplace();
    // CheckSources has made sure that a list exists for each difficulty, so the result of Find can
    // be dereferenced.
    for (auto difficulty : AllDifficulties) (*seed.Leaderboards)[difficulty] = *sources.leaderboard.Find(difficulty);

    content.files["Boards/AvailableBoards.json"] = ToJson(index);
    content.files["CategoriesSet.json"] = ToJson(sources.concepts);
    content.files["InitialData.json"] = ToJson(seed);
    content.files["LibraryDefinitions.json"] = ToJson(sources.library);
    return true;
}

} // namespace BoardMaker
