/*
 * Measures how words lie on a grid and checks the result against the layout rules. Each word is
 * reduced to a line, and lines are compared by the rows and columns they span and by which
 * parallel of their axis they lie on. MeasureLayout gathers the numbers that KeepsLayoutRules then
 * judges, so measuring stays usable without judging.
 */
#include "Tools/BoardMaker/Layout.h"

#include "Scripts/Game/Board/Direction.h"

#include <algorithm>
#include <cstdlib>

namespace BoardMaker {

namespace {

// Both ends are included, with first <= last.
struct Span {
    int first;
    int last;
};

Span Rows(const Line& line)
{
    // length - 1 steps lead from the first letter to the last. A word may run backwards, hence the
    // min and max: from row 5 with a row step of -1, 4 letters give the span 2 to 5.
    const int end = line.row + Tandorel::DirectionSteps[line.direction].row * (line.length - 1);
    return {std::min(line.row, end), std::max(line.row, end)};
}

Span Columns(const Line& line)
{
    const int end = line.column + Tandorel::DirectionSteps[line.direction].column * (line.length - 1);
    return {std::min(line.column, end), std::max(line.column, end)};
}

// Spans 2 to 5 and 4 to 8 share 5 - 4 + 1 = 2; spans apart give a negative number, raised to 0.
int Shared(Span a, Span b) { return std::max(0, std::min(a.last, b.last) - std::max(a.first, b.first) + 1); }

// Which of the parallel lines of its axis a word lies on.
int LineIndex(const Line& line)
{
    // Each value is the same for all cells of a line, so the first cell is enough: (4, 1) and (3,
    // 2) on a rising diagonal both give 5.
    switch (Axis(line.direction)) {
    case 0: return line.column;
    case 1: return line.row + line.column;
    case 2: return line.row;
    default: return line.column - line.row;
    }
}

} // namespace

bool SideBySide(const Line& a, const Line& b)
{
    // Equal directions also make the two indices comparable. A difference of 0 means the same
    // line, which is no stripe.
    if (a.direction != b.direction || std::abs(LineIndex(a) - LineIndex(b)) != 1) return false;
    // Horizontal words on neighbouring rows share no row, vertical ones on neighbouring columns no
    // column, so the larger overlap is the one that tells.
    const int shared = std::max(Shared(Rows(a), Rows(b)), Shared(Columns(a), Columns(b)));
    return 2 * shared >= std::min(a.length, b.length);
}

LayoutMeasure MeasureLayout(int rows, int columns, const std::vector<Line>& lines)
{
    LayoutMeasure measure;
    measure.words = static_cast<int>(lines.size());
    std::vector<int> cover(static_cast<size_t>(rows * columns), 0);
    auto eachCell = [&](const Line& line, auto&& visit) {
        const auto step = Tandorel::DirectionSteps[line.direction];
        for (int k = 0; k < line.length; ++k) {
            const int r = line.row + step.row * k, c = line.column + step.column * k;
            // Cells off the grid are skipped, which keeps the index inside `cover`.
            if (r >= 0 && r < rows && c >= 0 && c < columns) visit(static_cast<size_t>(r * columns + c));
        }
    };
    int perDirection[8] = {};
    bool axes[4] = {};
    for (const auto& line : lines) {
        ++perDirection[line.direction];
        axes[Axis(line.direction)] = true;
        eachCell(line, [&](size_t at) { ++cover[at]; });
    }
    measure.topDirection = *std::max_element(std::begin(perDirection), std::end(perDirection));
    measure.axes = static_cast<int>(std::count(std::begin(axes), std::end(axes), true));
    measure.crossingCells = static_cast<int>(std::count_if(cover.begin(), cover.end(), [](int n) { return n > 1; }));
    // Needs the finished `cover`, as a later word may cross an earlier one. Starting j at i + 1
    // takes each pair once.
    for (size_t i = 0; i < lines.size(); ++i) {
        bool crosses = false;
        eachCell(lines[i], [&](size_t at) { crosses = crosses || cover[at] > 1; });
        measure.crossingWords += crosses ? 1 : 0;
        for (size_t j = i + 1; j < lines.size(); ++j) measure.stripes += SideBySide(lines[i], lines[j]) ? 1 : 0;
    }
    return measure;
}

int LeastAxes(Tandorel::Difficulties difficulty) { return difficulty == Tandorel::Difficulties::Easy ? 3 : 4; }

int MostInOneDirection(Tandorel::Difficulties difficulty, int words)
{
    // Rounds down: 11 words allow 5 on Easy and 3 otherwise.
    return difficulty == Tandorel::Difficulties::Easy ? words / 2 : words / 3;
}

bool KeepsLayoutRules(Tandorel::Difficulties difficulty, const LayoutMeasure& measure)
{
    return measure.axes >= LeastAxes(difficulty) && measure.topDirection <= MostInOneDirection(difficulty, measure.words)
        && measure.stripes <= MostStripes && EnoughCrossings(measure.crossingWords, measure.words);
}

bool OnOneLine(const std::vector<int>& cells, int columns)
{
    if (cells.empty()) return false;
    const int row = cells.front() / columns, column = cells.front() % columns;
    auto all = [&](auto&& same) { return std::all_of(cells.begin(), cells.end(), [&](int x) { return same(x / columns, x % columns); }); };
    // Cells need not touch: with 10 columns, 12 and 34 are (1, 2) and (3, 4), both with c - r = 1.
    // A single cell passes.
    return all([&](int r, int) { return r == row; }) || all([&](int, int c) { return c == column; })
        || all([&](int r, int c) { return c - r == column - row; }) || all([&](int r, int c) { return r + c == row + column; });
}

} // namespace BoardMaker
