#pragma once

#include "Platform/Scene/Vector.h"

#include <string>
#include <variant>

namespace Platform::Input {

// Raw input as a backend (or an --input file) reports it, before routing to the widgets.
// Positions are in canvas units: origin at the canvas's upper-left corner, y downwards.

enum class PointerAction { Down, Move, Up, Cancel };

// The mouse is pointer 0 (its left button is the one that presses); each finger of a touch
// screen is its own pointer with an id above 0.
inline constexpr int MousePointer = 0;

struct PointerInput {
    PointerAction action = PointerAction::Move;
    int pointerId = MousePointer;
    Vec2 position;
};

// A wheel or two-finger scroll; delta in lines, y > 0 away from the player (content moves down).
struct WheelInput {
    Vec2 position;
    Vec2 delta;
};

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll, Copy, Cut, Paste };

struct KeyInput {
    Key key = Key::Enter;
    bool shift = false;
};

// Text typed or committed by an input method, UTF-8.
struct TypedText {
    std::string text;
};

// The text an input method is composing (not yet committed); empty when composition ends.
struct CompositionText {
    std::string text;
    int cursor = 0; // in code points
};

// The application went to the background (its window was minimised, another app came to the
// front) or came back. Not input for the widgets: the canvas hands it to the scene.
struct ApplicationState {
    bool background = false;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TypedText, CompositionText, ApplicationState>;

} // namespace Platform::Input
