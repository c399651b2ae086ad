/*
 * Turns the command line into an Options record and supplies the help text. The parser goes
 * through the arguments once, left to right; an option with a value also consumes the argument
 * after it, and the first bad one ends the parse. A repeated option keeps its last value. Paths
 * are stored as given, without a look at the disk.
 */
#include "App/Options.h"

#include <charconv>
#include <cmath>

namespace Tandorel::App {

std::string UsageText()
{
    return "usage: tandorel [options]\n"
           "  --data-dir DIR        keep the player's data in DIR (default: the per-user data folder)\n"
           "  --content-dir DIR     read the built-in content from DIR (default: the installed content)\n"
           "  --headless            run without a window\n"
           "  --virtual-time        advance a virtual clock by one frame per step, as fast as possible\n"
           "  --run-for SECONDS     quit after SECONDS of game time\n"
           "  --input FILE          play the pointer events of FILE (JSON)\n"
           "  --screenshot FILE     write the last frame as a PNG to FILE\n"
           "  --dump-scene FILE     write every scene object as JSON to FILE\n"
           "  --services FILE       choose how the local ads, consent, analytics, notifications and review answer\n"
           "  --help                show this text\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error)
{
    Options options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        // Takes the next argument and moves `i` onto it, so the loop's own step goes past it: with
        // --input a.json --headless, `i` goes from 0 to 1 here and the loop resumes at 2. A value
        // that looks like an option is still taken as the value. An empty one is refused, since an
        // empty string in Options means the option was not given.
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size() || arguments[i + 1].empty()) {
                error = "option " + name + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        if (name == "--headless") options.headless = true;
        else if (name == "--virtual-time") options.virtualTime = true;
        else if (name == "--help" || name == "-h") options.help = true;
        else if (name == "--data-dir") {
            if (!value(options.dataDir)) return std::nullopt;
        } else if (name == "--content-dir") {
            if (!value(options.contentDir)) return std::nullopt;
        } else if (name == "--input") {
            if (!value(options.inputFile)) return std::nullopt;
        } else if (name == "--screenshot") {
            if (!value(options.screenshotFile)) return std::nullopt;
        } else if (name == "--dump-scene") {
            if (!value(options.dumpSceneFile)) return std::nullopt;
        } else if (name == "--services") {
            if (!value(options.servicesFile)) return std::nullopt;
        } else if (name == "--run-for") {
            std::string text;
            if (!value(text)) return std::nullopt;
            double seconds = 0;
            auto result = std::from_chars(text.data(), text.data() + text.size(), seconds);
            // from_chars stops at the first character it cannot use, so the pointer check is what
            // refuses "10s". It also accepts "inf" and "nan", and a NaN would slip past the
            // comparison with 0, hence isfinite.
            if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0) {
                error = "option --run-for needs a number of seconds (0 or more), not \"" + text + "\"";
                return std::nullopt;
            }
            options.runFor = seconds;
        } else {
            error = "unknown option \"" + name + "\"";
            return std::nullopt;
        }
    }
    return options;
}

} // namespace Tandorel::App
