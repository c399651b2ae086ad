#pragma once

#include "Platform/Input/InputEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Tandorel::App {

// One pointer event of an --input file, due once `time` seconds of the run have passed.
struct TimedInput {
    double time = 0;
    Platform::Input::PointerInput event;
};

// Reads an --input file: a JSON array of {"t": seconds, "type": "down" | "move" | "up",
// "x": units, "y": units} in canvas units from the upper-left corner, with an optional
// "pointer" (0, the default, is the mouse; 1 and up are fingers). The events come out in
// order of time (equal times keep the file's order). On a fault returns none and sets `error`
// to a message that names the file, the event and what is wrong.
std::optional<std::vector<TimedInput>> ReadInputScript(const std::string& file, std::string& error);
// The same from text; `source` names it in messages.
std::optional<std::vector<TimedInput>> ParseInputScript(const std::string& text, const std::string& source, std::string& error);

} // namespace Tandorel::App
