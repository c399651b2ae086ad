#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tandorel::App {

// The game binary's options. Everything after the program name is an option; a value is the
// next argument.
struct Options {
    bool headless = false;           // no window; layout and hit testing still run
    bool virtualTime = false;        // frames advance a manual clock as fast as they can
    std::optional<double> runFor;    // seconds of game time, then a clean quit
    std::string dataDir;             // where preferences.sqlite lives; the per-user folder if empty
    std::string contentDir;          // the built-in content; the installed Content/ if empty
    std::string inputFile;           // timed pointer events to play (JSON)
    std::string screenshotFile;      // PNG of the last frame
    std::string dumpSceneFile;       // JSON of every scene object after the last frame
    std::string servicesFile;        // how each local outside service answers (JSON)
    bool help = false;
};

// Parses the arguments; on a bad option returns none and sets `error` to a message for the
// player that names the option.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);

std::string UsageText();

} // namespace Tandorel::App
