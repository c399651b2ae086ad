#pragma once

#include <string>
#include <vector>

namespace TestSupport {

struct ProcessResult {
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

// Runs the built game binary with `arguments` and waits for it to end.
ProcessResult RunGame(const std::vector<std::string>& arguments);

} // namespace TestSupport
