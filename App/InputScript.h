#pragma once

#include "Platform/Input/InputEvent.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tandorel::App {

// One event of an --input file, due once `time` seconds of the run have passed.
struct TimedInput {
    double time = 0;
    Platform::Input::InputEvent event;
};

// Reads an --input file: a JSON array of events, each with "t" (seconds) and a "type":
//   "down" | "move" | "up" with "x", "y" in canvas units from the upper-left corner and an
//     optional "pointer" (0, the default, is the mouse; 1 and up are fingers);
//   "text" with "text": typed (or committed) text, UTF-8, for the field that has the focus;
//   "composition" with "text" and an optional "cursor": what an input method is composing;
//   "key" with "key": "Return", "Backspace", "Escape", "Delete", "Left", "Right", "Home", "End"
//     or "SelectAll", and an optional "shift".
// The events come out in order of time (equal times keep the file's order). On a fault returns
// none and sets `error` to a message that names the file, the event and what is wrong.
std::optional<std::vector<TimedInput>> ReadInputScript(const std::string& file, std::string& error);
// The name an input file gives a key ("Return" for Enter).
std::string_view KeyName(Platform::Input::Key key);
// The same from text; `source` names it in messages.
std::optional<std::vector<TimedInput>> ParseInputScript(const std::string& text, const std::string& source, std::string& error);

} // namespace Tandorel::App
