#pragma once

#include "App/Options.h"

namespace Tandorel::App {

// Opens the player's store and the content, builds the game scene and runs the frame loop
// until the game quits or --run-for has passed. Returns the process exit code; a fault the game
// cannot run with is printed to standard error and gives a non-zero code.
int Run(const Options& options);

} // namespace Tandorel::App
