/*
 * Parses the arguments, answers --help, and otherwise hands over to Run, whose result becomes the
 * exit code. A bad command line gives 2, which sets it apart from the 1 of an exception that
 * escapes Run.
 */
#include "App/Application.h"
#include "App/Options.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    auto options = Tandorel::App::ParseOptions(arguments, error);
    if (!options) {
        std::fprintf(stderr, "tandorel: %s\n%s", error.c_str(), Tandorel::App::UsageText().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(Tandorel::App::UsageText().c_str(), stdout);
        return 0;
    }
    try {
        return Tandorel::App::Run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tandorel: unexpected error: %s\n", e.what());
        return 1;
    }
}
