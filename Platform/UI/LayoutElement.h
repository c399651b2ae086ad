#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {

// Overrides the sizes a layout group reads from an element; a negative value leaves the
// element's own (a label's text size, a picture's native size, a group's content).
class LayoutElement final : public ComponentOf<LayoutElement> {
public:
    float MinWidth = -1;
    float MinHeight = -1;
    float PreferredWidth = -1;
    float PreferredHeight = -1;
    float FlexibleWidth = -1;
    float FlexibleHeight = -1;
    // Left out of its parent's layout entirely (placed by hand).
    bool IgnoreLayout = false;
};

} // namespace Platform::UI
