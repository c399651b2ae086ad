#include "Tools/BoardMaker/BoardGenerator.h"

#include "Tools/BoardMaker/Layout.h"

#include "Scripts/Game/Board/Direction.h"

#include <algorithm>
#include <cassert>

namespace BoardMaker {

namespace {

constexpr int Empty = -1;

struct Candidate {
    int poolIndex;
    int row;
    int column;
    int direction;
    int score;
};

class Packer {
public:
    Packer(const BoardShape& shape, const BoardMaterial& material, Rng& rng)
        : shape(shape), material(material), rng(rng), rows(shape.rows), columns(shape.columns), size(rows * columns)
    {
        const size_t wordCount = material.words->size();
        used.assign(wordCount, 0);
        blocked.assign(wordCount, 0);
        byLetter.assign(static_cast<size_t>(material.letterCount), {});
    }

    std::optional<MadeBoard> Run(int attempts)
    {
        for (int attempt = 0; attempt < attempts; ++attempt)
            if (auto board = Attempt()) return board;
        return std::nullopt;
    }

private:
    const std::vector<int>& Letters(int word) const { return (*material.words)[static_cast<size_t>(word)].letters; }

    bool OnGrid(int row, int column) const { return row >= 0 && row < rows && column >= 0 && column < columns; }

    void Reset()
    {
        cells.assign(static_cast<size_t>(size), Empty);
        axes.assign(static_cast<size_t>(size), 0);
        stuck.assign(static_cast<size_t>(size), 0);
        for (const auto& p : placed) Release(p.word);
        placed.clear();
        sameDirection.fill(0);
        perAxis.fill(0);
        stripes = 0;
        stripesAdded.clear();
        for (auto& list : byLetter) list.clear();
        tieRank.resize(static_cast<size_t>(size));
        for (int i = 0; i < size; ++i) tieRank[static_cast<size_t>(i)] = i;
        rng.Shuffle(tieRank);
    }

    void Claim(int word)
    {
        used[static_cast<size_t>(word)] = 1;
        for (int other : (*material.conflicts)[static_cast<size_t>(word)]) ++blocked[static_cast<size_t>(other)];
    }
    void Release(int word)
    {
        used[static_cast<size_t>(word)] = 0;
        for (int other : (*material.conflicts)[static_cast<size_t>(word)]) --blocked[static_cast<size_t>(other)];
    }

    // The number of empty cells the word would fill there, or -1 when it does not fit: off the
    // grid, a letter that disagrees, or a crossing along the same line as another word.
    int Fit(const std::vector<int>& letters, int row, int column, int direction, int& crossings) const
    {
        const auto step = Tandorel::DirectionSteps[direction];
        const int n = static_cast<int>(letters.size());
        if (!OnGrid(row, column) || !OnGrid(row + step.row * (n - 1), column + step.column * (n - 1))) return -1;
        int fresh = 0;
        crossings = 0;
        const uint8_t bit = static_cast<uint8_t>(1u << Axis(direction));
        for (int k = 0; k < n; ++k) {
            const size_t at = static_cast<size_t>((row + step.row * k) * columns + column + step.column * k);
            if (cells[at] == Empty) {
                if (stuck[at]) return -1;
                ++fresh;
            } else if (cells[at] != letters[static_cast<size_t>(k)] || (axes[at] & bit)) {
                return -1;
            } else {
                ++crossings;
            }
        }
        return fresh;
    }

    bool MatchesAt(const std::vector<int>& letters, int row, int column, int direction) const
    {
        const auto step = Tandorel::DirectionSteps[direction];
        const int n = static_cast<int>(letters.size());
        if (!OnGrid(row, column) || !OnGrid(row + step.row * (n - 1), column + step.column * (n - 1))) return false;
        for (int k = 0; k < n; ++k)
            if (cells[static_cast<size_t>((row + step.row * k) * columns + column + step.column * k)] != letters[static_cast<size_t>(k)])
                return false;
        return true;
    }

    static bool IsAt(const PlacedWord& p, int row, int column, int direction)
    {
        return p.row == row && p.column == column && p.direction == direction;
    }

    Line LineOf(const PlacedWord& p) const { return {p.row, p.column, p.direction, static_cast<int>(Letters(p.word).size())}; }

    // The placed words that a word on `line` would lie side by side with.
    int StripesWith(const Line& line) const
    {
        int count = 0;
        for (const auto& p : placed)
            if (p.direction == line.direction && SideBySide(LineOf(p), line)) ++count;
        return count;
    }

    // Whether the words laid so far keep the layout rules (stripes are kept word by word).
    bool LayoutKept() const
    {
        std::vector<Line> lines;
        for (const auto& p : placed) lines.push_back(LineOf(p));
        return KeepsLayoutRules(shape.difficulty, MeasureLayout(rows, columns, lines));
    }

    // Whether some placed word can now be read away from its placement through one of the
    // cells just filled (any copy that did not exist before passes through one of them).
    bool MakesCopyThrough(const std::vector<int>& fresh) const
    {
        for (int x : fresh) {
            const int row = x / columns, column = x % columns;
            for (const auto& [p, j] : byLetter[static_cast<size_t>(cells[static_cast<size_t>(x)])]) {
                const auto& word = placed[static_cast<size_t>(p)];
                const auto& letters = Letters(word.word);
                for (int d = 0; d < 8; ++d) {
                    const auto step = Tandorel::DirectionSteps[d];
                    const int r = row - step.row * j, c = column - step.column * j;
                    if (!IsAt(word, r, c, d) && MatchesAt(letters, r, c, d)) return true;
                }
            }
        }
        return false;
    }

    // Whether the last placed word can be read anywhere but at its placement.
    bool LastHasCopy() const
    {
        const auto& word = placed.back();
        const auto& letters = Letters(word.word);
        for (int x = 0; x < size; ++x) {
            if (cells[static_cast<size_t>(x)] != letters.front()) continue;
            for (int d = 0; d < 8; ++d)
                if (!IsAt(word, x / columns, x % columns, d) && MatchesAt(letters, x / columns, x % columns, d)) return true;
        }
        return false;
    }

    // Lays the word and returns the cells it filled.
    std::vector<int> Place(int word, int row, int column, int direction)
    {
        const auto& letters = Letters(word);
        const auto step = Tandorel::DirectionSteps[direction];
        std::vector<int> fresh;
        const uint8_t bit = static_cast<uint8_t>(1u << Axis(direction));
        for (int k = 0; k < static_cast<int>(letters.size()); ++k) {
            const int at = (row + step.row * k) * columns + column + step.column * k;
            if (cells[static_cast<size_t>(at)] == Empty) {
                cells[static_cast<size_t>(at)] = letters[static_cast<size_t>(k)];
                fresh.push_back(at);
            }
            axes[static_cast<size_t>(at)] |= bit;
        }
        const int index = static_cast<int>(placed.size());
        const int added = StripesWith({row, column, direction, static_cast<int>(letters.size())});
        stripes += added;
        stripesAdded.push_back(added);
        placed.push_back({word, row, column, direction});
        ++sameDirection[static_cast<size_t>(direction)];
        ++perAxis[static_cast<size_t>(Axis(direction))];
        for (int k = 0; k < static_cast<int>(letters.size()); ++k)
            byLetter[static_cast<size_t>(letters[static_cast<size_t>(k)])].emplace_back(index, k);
        Claim(word);
        return fresh;
    }

    // Takes back the last placement (placements are undone in reverse order only).
    void Unplace(const std::vector<int>& fresh)
    {
        const auto word = placed.back();
        const auto& letters = Letters(word.word);
        for (auto it = letters.rbegin(); it != letters.rend(); ++it) byLetter[static_cast<size_t>(*it)].pop_back();
        const auto step = Tandorel::DirectionSteps[word.direction];
        const uint8_t bit = static_cast<uint8_t>(1u << Axis(word.direction));
        for (int k = 0; k < static_cast<int>(letters.size()); ++k)
            axes[static_cast<size_t>((word.row + step.row * k) * columns + word.column + step.column * k)] &= static_cast<uint8_t>(~bit);
        for (int at : fresh) cells[static_cast<size_t>(at)] = Empty;
        placed.pop_back();
        --sameDirection[static_cast<size_t>(word.direction)];
        --perAxis[static_cast<size_t>(Axis(word.direction))];
        stripes -= stripesAdded.back();
        stripesAdded.pop_back();
        Release(word.word);
    }

    int EmptyCount() const { return static_cast<int>(std::count(cells.begin(), cells.end(), Empty)); }

    // The empty cell that is hardest to reach: the fewest empty neighbours, so that it is
    // covered before the words around it shut it in.
    int PickTarget() const
    {
        int best = -1, bestNeighbours = 99, bestRank = 0;
        for (int x = 0; x < size; ++x) {
            if (cells[static_cast<size_t>(x)] != Empty || stuck[static_cast<size_t>(x)]) continue;
            int neighbours = 0;
            for (const auto& step : Tandorel::DirectionSteps) {
                const int r = x / columns + step.row, c = x % columns + step.column;
                if (OnGrid(r, c) && cells[static_cast<size_t>(r * columns + c)] == Empty && !stuck[static_cast<size_t>(r * columns + c)])
                    ++neighbours;
            }
            const int rank = tieRank[static_cast<size_t>(x)];
            if (neighbours < bestNeighbours || (neighbours == bestNeighbours && rank < bestRank)) {
                best = x;
                bestNeighbours = neighbours;
                bestRank = rank;
            }
        }
        return best;
    }

    std::vector<Candidate> CandidatesThrough(int target, int emptyCount)
    {
        std::vector<Candidate> found;
        const int row = target / columns, column = target % columns;
        for (size_t i = 0; i < material.pool.size(); ++i) {
            const int word = material.pool[i];
            if (used[static_cast<size_t>(word)] || blocked[static_cast<size_t>(word)]) continue;
            const auto& letters = Letters(word);
            const int n = static_cast<int>(letters.size());
            const int usage = (*material.usage)[static_cast<size_t>(word)];
            for (int d = 0; d < 8; ++d) {
                const auto step = Tandorel::DirectionSteps[d];
                for (int j = 0; j < n; ++j) {
                    const int r = row - step.row * j, c = column - step.column * j;
                    int crossings = 0;
                    const int fresh = Fit(letters, r, c, d, crossings);
                    if (fresh <= 0 || emptyCount - fresh < shape.minClosing) continue;
                    const int newStripes = StripesWith({r, c, d, n});
                    if (stripes + newStripes > MostStripes) continue;
                    // Fresh cells come first; a crossing is worth a little more than the cell
                    // it does not fill, so words cross where their letters allow. A direction
                    // already used, and a stripe, cost; an axis not yet used gains.
                    int score = fresh * 100 + crossings * 115 + shape.directionWeight[static_cast<size_t>(d)] - usage * 45
                                - sameDirection[static_cast<size_t>(d)] * 50 + (perAxis[static_cast<size_t>(Axis(d))] ? 0 : 70)
                                - newStripes * 150 + rng.Below(60) - material.penalty[i];
                    found.push_back({static_cast<int>(i), r, c, d, score});
                }
            }
        }
        // Highest score first; ties in a fixed order.
        std::sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
            if (a.score != b.score) return a.score > b.score;
            if (a.poolIndex != b.poolIndex) return a.poolIndex < b.poolIndex;
            if (a.row != b.row) return a.row < b.row;
            if (a.column != b.column) return a.column < b.column;
            return a.direction < b.direction;
        });
        return found;
    }

    // Spells a closing word of exactly as many letters as there are empty cells, row by row.
    std::optional<MadeBoard> TryClose(int emptyCount)
    {
        if (emptyCount < shape.minClosing || emptyCount > shape.maxClosing || !LayoutKept()) return std::nullopt;
        const auto& byLength = *material.closingByLength;
        if (static_cast<size_t>(emptyCount) >= byLength.size()) return std::nullopt;
        const auto& uses = *material.closingUses;
        std::vector<int> words;
        for (int word : byLength[static_cast<size_t>(emptyCount)])
            if (!used[static_cast<size_t>(word)] && uses[static_cast<size_t>(word)] < material.maxClosingUses) words.push_back(word);
        if (words.empty()) return std::nullopt;
        std::vector<int> empties;
        for (int x = 0; x < size; ++x)
            if (cells[static_cast<size_t>(x)] == Empty) empties.push_back(x);
        // Leftover cells on one line would look like one more word to select.
        if (OnOneLine(empties, columns)) return std::nullopt;
        // The words that close the fewest boards first, in a random order among equals.
        rng.Shuffle(words);
        std::stable_sort(words.begin(), words.end(),
                         [&](int a, int b) { return uses[static_cast<size_t>(a)] < uses[static_cast<size_t>(b)]; });
        int tried = 0;
        for (int word : words) {
            if (++tried > 16) break;
            const auto& letters = Letters(word);
            for (size_t k = 0; k < empties.size(); ++k) cells[static_cast<size_t>(empties[k])] = letters[k];
            const bool copy = MakesCopyThrough(empties);
            if (!copy) {
                MadeBoard board;
                board.cells = cells;
                board.placements = placed;
                board.closingWord = word;
                for (int x : empties) cells[static_cast<size_t>(x)] = Empty;
                return board;
            }
            for (int x : empties) cells[static_cast<size_t>(x)] = Empty;
        }
        return std::nullopt;
    }

    std::optional<MadeBoard> Attempt()
    {
        Reset();
        int stuckCount = 0;
        while (true) {
            const int emptyCount = EmptyCount();
            if (auto board = TryClose(emptyCount)) return board;
            const int target = PickTarget();
            if (target < 0) return std::nullopt;
            bool laid = false;
            auto candidates = CandidatesThrough(target, emptyCount);
            int tried = 0;
            for (const auto& c : candidates) {
                if (++tried > 8) break;
                auto fresh = Place(material.pool[static_cast<size_t>(c.poolIndex)], c.row, c.column, c.direction);
                if (!LastHasCopy() && !MakesCopyThrough(fresh)) {
                    laid = true;
                    break;
                }
                Unplace(fresh);
            }
            if (!laid) {
                // No word can reach this cell now, and none ever will (cells only fill up):
                // it is left for the closing word.
                stuck[static_cast<size_t>(target)] = 1;
                if (++stuckCount > shape.maxClosing) return std::nullopt;
            }
        }
    }

    const BoardShape& shape;
    const BoardMaterial& material;
    Rng& rng;
    const int rows;
    const int columns;
    const int size;

    std::vector<int> cells;
    std::vector<uint8_t> axes;  // per cell: a bit per axis of the words through it
    std::vector<uint8_t> stuck; // per cell: no word can reach it any more
    std::vector<PlacedWord> placed;
    std::vector<char> used;     // per word: on the board
    std::vector<int> blocked;   // per word: conflicting words on the board
    std::vector<std::vector<std::pair<int, int>>> byLetter; // letter -> (placement, position)
    std::vector<int> tieRank;
    std::array<int, 8> sameDirection {}; // placements per direction, to vary the lines
    std::array<int, 4> perAxis {};       // placements per axis
    int stripes = 0;                     // pairs of placed words side by side
    std::vector<int> stripesAdded;       // per placement: the stripes it made
};

} // namespace

std::optional<MadeBoard> MakeBoard(const BoardShape& shape, const BoardMaterial& material, Rng& rng, int attempts)
{
    assert(material.words && material.conflicts && material.closingByLength && material.closingUses && material.usage);
    assert(material.pool.size() == material.penalty.size());
    Packer packer(shape, material, rng);
    return packer.Run(attempts);
}

std::vector<Reading> FindReadings(const std::vector<int>& cells, int rows, int columns, const std::vector<int>& word)
{
    std::vector<Reading> readings;
    if (word.empty()) return readings;
    const int n = static_cast<int>(word.size());
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            for (int d = 0; d < 8; ++d) {
                const auto step = Tandorel::DirectionSteps[d];
                const int er = r + step.row * (n - 1), ec = c + step.column * (n - 1);
                if (er < 0 || er >= rows || ec < 0 || ec >= columns) continue;
                bool match = true;
                for (int k = 0; k < n && match; ++k)
                    match = cells[static_cast<size_t>((r + step.row * k) * columns + c + step.column * k)] == word[static_cast<size_t>(k)];
                if (match) readings.push_back({r, c, d});
            }
    return readings;
}

} // namespace BoardMaker
