#pragma once

namespace Platform::UI {

// Implemented by components that must act after the frame's layout and before drawing (a
// scroll view keeping its content within bounds). Called for every such component active in
// the hierarchy, in hierarchy order.
class LateUpdate {
public:
    virtual ~LateUpdate() = default;
    virtual void OnLateUpdate() = 0;
};

} // namespace Platform::UI
