/*
 * Keeps a two-dimensional array in one vector, row after row, with both accessors computing the
 * same index from the column count.
 */
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace Platform {

// A rectangular rows-by-columns array, indexed (row, column).
template <class T>
class Grid {
public:
    Grid() = default;
    // A negative size counts as 0, which gives an empty grid. The cell count is multiplied as
    // size_t so that large sizes don't overflow int.
    Grid(int rows, int columns, const T& fill = T {})
        : rowCount(rows < 0 ? 0 : rows), columnCount(columns < 0 ? 0 : columns),
          cells(static_cast<size_t>(rowCount) * static_cast<size_t>(columnCount), fill)
    {
    }

    int Rows() const { return rowCount; }
    int Columns() const { return columnCount; }
    bool Contains(int row, int column) const
    {
        return row >= 0 && column >= 0 && row < rowCount && column < columnCount;
    }

    // The vector's own reference type is returned because std::vector<bool> has no bool& to give.
    typename std::vector<T>::reference operator()(int row, int column)
    {
        assert(Contains(row, column));
        // With 3 columns, (1, 2) is cell 1 * 3 + 2 = 5.
        return cells[static_cast<size_t>(row) * static_cast<size_t>(columnCount) + static_cast<size_t>(column)];
    }
    typename std::vector<T>::const_reference operator()(int row, int column) const
    {
        assert(Contains(row, column));
        return cells[static_cast<size_t>(row) * static_cast<size_t>(columnCount) + static_cast<size_t>(column)];
    }

    // The dimensions are compared too, so 2x3 and 3x2 grids with equal cells differ.
    bool operator==(const Grid&) const = default;

private:
    int rowCount = 0;
    int columnCount = 0;
    std::vector<T> cells;
};

} // namespace Platform
