/*
 * Tallies the facts of all made boards and turns them into the text lines of a report. A single
 * pass over the boards fills one record per difficulty and one word count per language; only then
 * are the lines written, since shares and averages need the full totals. The limits are taken from
 * the layout rules in Layout.h, so a count of boards over a limit follows a change of the rule.
 * Nothing is rejected here: a board that breaks a rule is merely counted.
 */
#include "Tools/BoardMaker/ContentFigures.h"

#include "Platform/Json/EnumNames.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace BoardMaker {

using namespace Tandorel;
using Platform::Json::EnumName;

namespace {

constexpr size_t DifficultyCount = std::size(AllDifficulties);

std::string Fixed(double value, int decimals)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// An empty whole gives "-" instead of a division by zero; 1 of 8 gives "12.5 %".
std::string Percent(int part, int whole) { return whole ? Fixed(100.0 * part / whole, 1) + " %" : "-"; }

struct PerDifficulty {
    int boards = 0;
    // Indexed by the axis count itself, hence five slots for 0 to 4. Slot 0 takes boards without
    // words and is not printed.
    std::array<int, 5> byAxes {}; // boards by the number of axes they use
    int underLeastAxes = 0;
    int topOver40 = 0;
    int topOverLimit = 0;
    int stripes = 0;
    int mostStripes = 0;
    int overStripes = 0;
    int words = 0;
    int crossingCells = 0;
    int crossingWords = 0;
    int fewCrossings = 0;
};

} // namespace

std::vector<std::string> ReportFigures(const std::vector<BoardFacts>& boards)
{
    // Indexed by the enum value, so the difficulties must be numbered from 0 without gaps; the
    // same holds for the languages in `closings`.
    std::array<PerDifficulty, DifficultyCount> of {};
    int categoryBoards = 0, ownClosing = 0, closingOnOneLine = 0;
    std::array<std::map<std::string, int>, LanguageCount> closings {};
    for (const auto& b : boards) {
        auto& d = of[static_cast<size_t>(b.difficulty)];
        const auto& layout = b.layout;
        ++d.boards;
        ++d.byAxes[static_cast<size_t>(std::clamp(layout.axes, 0, 4))];
        d.underLeastAxes += layout.axes < LeastAxes(b.difficulty) ? 1 : 0;
        // Whole-number form of top / words > 0.4, free of rounding: of 10 words, 4 in one
        // direction is 20 > 20 and not counted, 5 is 25 > 20 and counted.
        d.topOver40 += layout.topDirection * 5 > layout.words * 2 ? 1 : 0;
        d.topOverLimit += layout.topDirection > MostInOneDirection(b.difficulty, layout.words) ? 1 : 0;
        d.stripes += layout.stripes;
        d.mostStripes = std::max(d.mostStripes, layout.stripes);
        d.overStripes += layout.stripes > MostStripes ? 1 : 0;
        d.words += layout.words;
        d.crossingCells += layout.crossingCells;
        d.crossingWords += layout.crossingWords;
        d.fewCrossings += EnoughCrossings(layout.crossingWords, layout.words) ? 0 : 1;
        // Mixed boards stay out of both numbers, as any category counts as their own and they
        // would raise the share.
        if (!b.mixed) {
            ++categoryBoards;
            ownClosing += b.closingOfOwnCategory ? 1 : 0;
        }
        closingOnOneLine += b.closingOnOneLine ? 1 : 0;
        ++closings[static_cast<size_t>(b.language)][b.closingWord];
    }

    std::vector<std::string> lines;
    std::string heading = "Figures of the whole content: " + std::to_string(boards.size()) + " boards (";
    for (auto difficulty : AllDifficulties)
        heading += (difficulty == Difficulties::Easy ? "" : ", ") + std::to_string(of[static_cast<size_t>(difficulty)].boards) + " "
                 + EnumName(difficulty);
    lines.push_back(heading + ")");
    for (auto difficulty : AllDifficulties) {
        const auto& d = of[static_cast<size_t>(difficulty)];
        // At least 1, so a difficulty without boards reports 0.00; a double, so the averages below
        // keep their fractions.
        const double n = std::max(d.boards, 1);
        lines.push_back("  " + EnumName(difficulty) + ": boards by axes used 1/2/3/4: " + std::to_string(d.byAxes[1]) + "/"
                        + std::to_string(d.byAxes[2]) + "/" + std::to_string(d.byAxes[3]) + "/" + std::to_string(d.byAxes[4])
                        + " (under " + std::to_string(LeastAxes(difficulty)) + ": " + std::to_string(d.underLeastAxes) + ")");
        // The words "half" and "a third" are fixed text, while the count follows
        // MostInOneDirection: change both together.
        lines.push_back("    top direction over 40 % of the words: " + std::to_string(d.topOver40) + " boards; over "
                        + (difficulty == Difficulties::Easy ? "half" : "a third") + ": " + std::to_string(d.topOverLimit));
        lines.push_back("    stripes: " + Fixed(d.stripes / n, 2) + " per board, at most " + std::to_string(d.mostStripes)
                        + "; boards with more than " + std::to_string(MostStripes) + ": " + std::to_string(d.overStripes));
        lines.push_back("    crossings: " + Fixed(d.crossingCells / n, 2) + " shared cells per board; "
                        + Percent(d.crossingWords, d.words) + " of the words cross another; boards where fewer than a quarter do: "
                        + std::to_string(d.fewCrossings));
    }
    lines.push_back("  closing words of the board's own category: " + std::to_string(ownClosing) + " of " + std::to_string(categoryBoards)
                    + " category boards; closing-word cells all on one line: " + std::to_string(closingOnOneLine) + " boards");
    std::string repeats = "  most repeated closing word per language:";
    int overTwice = 0;
    for (int l = 0; l < LanguageCount; ++l) {
        const auto& counts = closings[static_cast<size_t>(l)];
        // Without this, max_element would return end() for a language without boards, and reading
        // it is undefined.
        if (counts.empty()) continue;
        // On a tie the first entry wins, which in a map is the smallest word in byte order, so the
        // report does not depend on the order of the boards.
        auto top = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        repeats += (l ? ", " : " ") + EnumName(static_cast<Languages>(l)) + " \"" + top->first + "\" " + std::to_string(top->second);
        // Counts different words, not boards: a word that ends five boards adds one.
        overTwice += static_cast<int>(std::count_if(counts.begin(), counts.end(), [](const auto& c) { return c.second > 2; }));
    }
    lines.push_back(repeats);
    lines.push_back("  closing words ending more than two boards of one language: " + std::to_string(overTwice));
    return lines;
}

} // namespace BoardMaker
