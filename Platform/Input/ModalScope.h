#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::Input {

// Marks a popup that traps the pointer: while its object is active in the hierarchy, only
// what lies inside it can be hit; a press anywhere else reaches nothing. With several active,
// the last in hierarchy order (the one drawn on top) traps.
class ModalScope final : public ComponentOf<ModalScope> {
};

} // namespace Platform::Input
