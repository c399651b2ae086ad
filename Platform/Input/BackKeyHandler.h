#pragma once

namespace Platform::Input {

// Implemented by a component that answers the back key (Escape on a desktop, the system's
// back button on a phone) while no text field has the keyboard. The router offers the key to
// the handlers of the objects shown, the last in hierarchy order (the one drawn on top) first;
// while a modal popup traps the pointer, only handlers inside it are offered the key.
class BackKeyHandler {
public:
    virtual ~BackKeyHandler() = default;
    // Acts on the key; false passes it on to the next handler below.
    virtual bool OnBackKey() = 0;
};

} // namespace Platform::Input
