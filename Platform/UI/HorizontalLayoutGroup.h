#pragma once

#include "Platform/UI/LayoutGroup.h"

namespace Platform::UI {

// Children side by side, left to right.
class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
    // Takes part in cloned templates (the lines of the word list).
    std::unique_ptr<Component> Clone() const override { return CopyOf(*this); }
};

} // namespace Platform::UI
