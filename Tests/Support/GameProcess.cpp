#include "Tests/Support/GameProcess.h"

#include <array>
#include <cstdio>
#include <sys/wait.h>

namespace TestSupport {

namespace {
std::string Quoted(const std::string& argument)
{
    std::string out = "'";
    for (char c : argument) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}
} // namespace

ProcessResult RunGame(const std::vector<std::string>& arguments)
{
    std::string command = Quoted(std::string(TANDOREL_BINARY_DIR) + "/tandorel");
    for (const auto& a : arguments) command += " " + Quoted(a);
    command += " 2>&1";
    ProcessResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer {};
    size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace TestSupport
