/*
 * Measures and places the children of row, column and grid groups, one axis at a time. Measuring
 * reports minimum, preferred and flexible sizes with padding included; arranging reads the group's
 * current size on that axis and writes the children's anchors, sizes and positions. The group's
 * own size must therefore be settled before its children are arranged. The child and size lists
 * run in parallel, so entry i of one belongs to entry i of the other.
 */
#include "Platform/UI/LayoutGroup.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/GridLayoutGroup.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

float LayoutGroup::OwnSize(int axis) const
{
    auto* rect = Object().GetComponent<RectTransform>();
    return rect ? Get(rect->Size(), axis) : 0;
}

// Reads the alignment as a three by three table, row by row: value 5 is column 2 and row 1, giving
// 1 across and 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const
{
    int index = static_cast<int>(ChildAlignment);
    return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

// Takes the content size without padding. A width of 200 with padding 10 on both sides and content
// of 100 leaves 80, so centred content starts at 10 + 40 = 50. When content is too large the
// surplus is negative, and centred or far-aligned content begins before the padding.
float LayoutGroup::StartOffset(int axis, float required) const
{
    float padding = axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom;
    float surplus = OwnSize(axis) - (required + padding);
    return (axis == 0 ? Padding.left : Padding.top) + surplus * AlignmentOnAxis(axis);
}

// Position is the distance from the left or top edge to the child's near edge, and a negative size
// keeps the present one. Both anchors go to that same edge, so SizeDelta holds the whole size.
void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size)
{
    if (size < 0) size = Get(child.Size(), axis);
    if (axis == 0) {
        child.AnchorMin.x = 0;
        child.AnchorMax.x = 0;
        child.SizeDelta.x = size;
        child.AnchoredPosition.x = position + size * child.Pivot.x;
    } else {
        child.AnchorMin.y = 1;
        child.AnchorMax.y = 1;
        child.SizeDelta.y = size;
        // Local y points up, so distance from the top becomes negative: position 10, size 40 and a
        // pivot at 0.5 give -30.
        child.AnchoredPosition.y = -(position + size * (1 - child.Pivot.y));
    }
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(int axis, const RectTransform& child, const LayoutSizes& own) const
{
    bool control = axis == 0 ? ControlChildWidth : ControlChildHeight;
    bool expand = axis == 0 ? ChildForceExpandWidth : ChildForceExpandHeight;
    LayoutSizes sizes;
    if (control) {
        sizes = own;
    } else {
        // A child whose size is not controlled reports its present size as both minimum and
        // preferred, so its slot cannot shrink below it.
        sizes.min = sizes.preferred = Get(child.Size(), axis);
    }
    // Forced expansion gives a share of at least 1, and a child that already asks for more keeps
    // its larger share.
    if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::Measure(int axis, const std::vector<RectTransform*>& children,
                                                     const std::vector<LayoutSizes>& childSizes) const
{
    float padding = axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom;
    // True on the axis across the stacking direction: width for a column, height for a row. There
    // the largest child counts; along the stack the sizes add up.
    bool alongOtherAxis = vertical ^ (axis == 1);
    LayoutSizes total{padding, padding, 0};
    for (size_t i = 0; i < children.size(); ++i) {
        LayoutSizes s = ChildSizes(axis, *children[i], childSizes[i]);
        if (alongOtherAxis) {
            total.min = std::max(s.min + padding, total.min);
            total.preferred = std::max(s.preferred + padding, total.preferred);
            total.flexible = std::max(s.flexible, total.flexible);
        } else {
            total.min += s.min + Spacing;
            total.preferred += s.preferred + Spacing;
            total.flexible += s.flexible;
        }
    }
    // The loop added a gap after each child, including the last. Three children of 50 with spacing
    // 10 need 170 plus padding, not 180.
    if (!alongOtherAxis && !children.empty()) {
        total.min -= Spacing;
        total.preferred -= Spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis, const std::vector<RectTransform*>& input,
                                              const std::vector<LayoutSizes>& inputSizes) const
{
    std::vector<RectTransform*> children = input;
    std::vector<LayoutSizes> sizes = inputSizes;
    // The copies are reversed together to keep each child with its sizes, and the caller's lists
    // stay untouched.
    if (ReverseArrangement) {
        std::reverse(children.begin(), children.end());
        std::reverse(sizes.begin(), sizes.end());
    }
    float size = OwnSize(axis);
    bool control = axis == 0 ? ControlChildWidth : ControlChildHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = vertical ^ (axis == 1);
    float padding = axis == 0 ? Padding.left + Padding.right : Padding.top + Padding.bottom;
    if (alongOtherAxis) {
        float inner = size - padding;
        for (size_t i = 0; i < children.size(); ++i) {
            LayoutSizes s = ChildSizes(axis, *children[i], sizes[i]);
            // A flexible child fills the inner space and another stops at its preferred size;
            // neither goes below its minimum. With 180 available and 100 preferred, the results
            // are 180 and 100. The upper bound is raised to the minimum because clamp requires
            // ordered bounds.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? std::max(s.min, size) : std::max(s.min, s.preferred));
            float start = StartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*children[i], axis, start, required);
            } else {
                // The child keeps its own size and is aligned inside the slot computed for it.
                float offset = (required - Get(children[i]->Size(), axis)) * alignment;
                SetChildAlongAxis(*children[i], axis, start + offset);
            }
        }
        return;
    }
    LayoutSizes total = Measure(axis, children, sizes);
    float position = axis == 0 ? Padding.left : Padding.top;
    float flexibleMultiplier = 0;
    float surplus = size - total.preferred;
    if (surplus > 0) {
        if (total.flexible == 0)
            position = StartOffset(axis, total.preferred - padding);
        else
            flexibleMultiplier = surplus / total.flexible;
    }
    float minMaxLerp = 0;
    // Below the preferred total, children shrink in step towards their minimums. A group with
    // minimum 100, preferred 200 and size 150 gives 0.5, so a child ranging from 40 to 100 gets
    // 70. Under the minimum the factor stays 0 and the children overflow. Equal totals skip the
    // division by zero.
    if (total.min != total.preferred) minMaxLerp = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
    for (size_t i = 0; i < children.size(); ++i) {
        LayoutSizes s = ChildSizes(axis, *children[i], sizes[i]);
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control) {
            SetChildAlongAxis(*children[i], axis, position, childSize);
        } else {
            float offset = (childSize - Get(children[i]->Size(), axis)) * alignment;
            SetChildAlongAxis(*children[i], axis, position + offset);
        }
        // Advances by the slot, not by the child's real size, so an uncontrolled child does not
        // shift the ones after it.
        position += childSize + Spacing;
    }
}

void GridLayoutGroup::CellCounts(int count, int& columns, int& rows) const
{
    columns = 1;
    rows = 1;
    if (count <= 0) {
        rows = 0;
        return;
    }
    switch (ConstraintMode) {
    case Constraint::FixedColumnCount:
        columns = std::max(1, ConstraintCount);
        // Integer division rounded up: 7 children in 3 columns take 3 rows.
        rows = (count + columns - 1) / columns;
        break;
    case Constraint::FixedRowCount:
        rows = std::max(1, ConstraintCount);
        columns = (count + rows - 1) / rows;
        break;
    case Constraint::Flexible: {
        float width = OwnSize(0) - Padding.left - Padding.right;
        // One gap is added to the width because n columns have only n - 1 gaps: width 320, cells
        // of 100 and spacing 10 give 330 / 110 = 3. The small extra term keeps rounding error from
        // losing a column that fits exactly.
        columns = std::max(1, static_cast<int>(std::floor((width + Spacing.x + 0.001f) / (CellSize.x + Spacing.x))));
        columns = std::min(columns, count);
        rows = (count + columns - 1) / columns;
        break;
    }
    }
}

LayoutSizes GridLayoutGroup::Measure(int axis, const std::vector<RectTransform*>& children, const std::vector<LayoutSizes>&) const
{
    int n = static_cast<int>(children.size());
    LayoutSizes sizes;
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (ConstraintMode == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = std::max(1, ConstraintCount);
        } else if (ConstraintMode == Constraint::FixedRowCount) {
            minColumns = preferredColumns = std::max(1, (n + std::max(1, ConstraintCount) - 1) / std::max(1, ConstraintCount));
        } else {
            // The preferred width aims at a roughly square grid, so 10 children ask for 4 columns.
            // The minimum remains one column, as a flexible grid can wrap down to that.
            preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        }
        float padding = Padding.left + Padding.right;
        sizes.min = padding + (CellSize.x + Spacing.x) * minColumns - Spacing.x;
        sizes.preferred = padding + (CellSize.x + Spacing.x) * preferredColumns - Spacing.x;
    } else {
        int columns = 1, rows = 1;
        // In flexible mode the row count depends on the group's current width, so width must be
        // arranged before height is measured.
        CellCounts(n, columns, rows);
        float padding = Padding.top + Padding.bottom;
        // With no children there is no gap to take back, and the height is the padding alone.
        sizes.min = sizes.preferred = padding + (CellSize.y + Spacing.y) * rows - (rows > 0 ? Spacing.y : 0);
    }
    return sizes;
}

void GridLayoutGroup::Arrange(int axis, const std::vector<RectTransform*>& children, const std::vector<LayoutSizes>&) const
{
    int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    CellCounts(n, columns, rows);
    float cell = axis == 0 ? CellSize.x : CellSize.y;
    float spacing = axis == 0 ? Spacing.x : Spacing.y;
    int count = axis == 0 ? columns : rows;
    float block = count * cell + std::max(0, count - 1) * spacing;
    // The block is aligned as a whole, so a partly filled last row still starts at the first
    // column.
    float start = StartOffset(axis, block);
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 5 lands in column 2 and row 1, both counted from zero.
        int index = axis == 0 ? i % columns : i / columns;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], axis, start + index * (cell + spacing), cell);
    }
}

} // namespace Platform::UI
