#pragma once

#include "Platform/Input/InputEvent.h"

namespace Platform::Input {

// Implemented by a component that takes the keyboard while it has the focus (TextInput).
class KeyboardHandler {
public:
    virtual ~KeyboardHandler() = default;
    virtual void OnKey(const KeyInput& key) = 0;
    virtual void OnTypedText(const TypedText& text) = 0;
    virtual void OnComposition(const CompositionText& composition) = 0;
    // The focus came or went (another field took it, or the pointer pressed elsewhere).
    virtual void OnFocusChanged(bool focused) = 0;
};

} // namespace Platform::Input
