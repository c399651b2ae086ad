#pragma once

#include "Platform/UI/LayoutGroup.h"

namespace Platform::UI {

// Children in cells of one size, filled row by row from the upper-left corner; the block of
// cells is placed in the rectangle by ChildAlignment.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize{100, 100};
    Vec2 Spacing;
    Constraint ConstraintMode = Constraint::Flexible;
    int ConstraintCount = 2;

    LayoutSizes Measure(int axis, const std::vector<RectTransform*>& children,
                        const std::vector<LayoutSizes>& childSizes) const override;
    void Arrange(int axis, const std::vector<RectTransform*>& children,
                 const std::vector<LayoutSizes>& childSizes) const override;

    // Columns and rows the grid uses for `count` children in its current width.
    void CellCounts(int count, int& columns, int& rows) const;
};

} // namespace Platform::UI
