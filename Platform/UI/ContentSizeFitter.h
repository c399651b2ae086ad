#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {

// Sizes its own object to its content (its layout group's children, or its label's text)
// along each axis that is not left unconstrained.
class ContentSizeFitter final : public ComponentOf<ContentSizeFitter> {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode HorizontalFit = FitMode::Unconstrained;
    FitMode VerticalFit = FitMode::Unconstrained;
};

} // namespace Platform::UI
