#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Rect.h"

#include <memory>
#include <vector>

namespace Platform::UI {

class RectTransform;

// The three sizes an element offers to layout along one axis.
struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

// A component that places its object's children (those active, with a RectTransform and not
// ignoring layout). Layout runs in the late stage of every frame, before drawing, and at once
// through LayoutRebuilder; width first for the whole tree, then height, so a label's height
// follows the width it was given.
class LayoutGroup : public Component {
public:
    Edges Padding;
    TextAlignment ChildAlignment = TextAlignment::TopLeft;

    // The group's own sizes from its children's, along axis 0 (x) or 1 (y).
    virtual LayoutSizes Measure(int axis, const std::vector<RectTransform*>& children,
                                const std::vector<LayoutSizes>& childSizes) const = 0;
    // Places the children along one axis inside the group's rectangle.
    virtual void Arrange(int axis, const std::vector<RectTransform*>& children,
                         const std::vector<LayoutSizes>& childSizes) const = 0;

protected:
    LayoutGroup() = default;
    LayoutGroup(const LayoutGroup&) = default;

    // The offset from the group's start edge (left, or top) of content `required` long.
    float StartOffset(int axis, float required) const;
    float AlignmentOnAxis(int axis) const;
    // Puts a child at `position` from the group's start edge with `size` (or its own size
    // when `size` is negative), anchoring it to that edge.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);
    float OwnSize(int axis) const;
};

// Children in a row (horizontal) or a column (vertical), with spacing; optionally sizing them
// (ControlChildWidth / Height) and sharing out spare room (ChildForceExpand...).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing = 0;
    bool ControlChildWidth = false;
    bool ControlChildHeight = false;
    bool ChildForceExpandWidth = false;
    bool ChildForceExpandHeight = false;
    bool ReverseArrangement = false;

    LayoutSizes Measure(int axis, const std::vector<RectTransform*>& children,
                        const std::vector<LayoutSizes>& childSizes) const override;
    void Arrange(int axis, const std::vector<RectTransform*>& children,
                 const std::vector<LayoutSizes>& childSizes) const override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical(vertical) {}
    HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

private:
    LayoutSizes ChildSizes(int axis, const RectTransform& child, const LayoutSizes& own) const;
    bool vertical;
};

} // namespace Platform::UI
