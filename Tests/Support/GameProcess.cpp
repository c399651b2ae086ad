/*
 * Runs the built game as a real process and collects its output and exit code. RunGame goes
 * through a shell and blocks until the end, while RunningGame forks and leaves the test free to
 * signal the game before calling Wait.
 */
#include "Tests/Support/GameProcess.h"

#include "Platform/Storage/PreferenceStore.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <csignal>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

namespace {
// Inside single quotes the shell interprets nothing, so only the quote itself needs care: it's
// becomes 'it'\''s'.
std::string Quoted(const std::string& argument)
{
    std::string out = "'";
    for (char c : argument) {
        if (c == '\'') out += "'\\''";
        else out += c;
    }
    return out + "'";
}

std::string Binary() { return std::string(TANDOREL_BINARY_DIR) + "/tandorel"; }
} // namespace

ProcessResult RunGame(const std::vector<std::string>& arguments)
{
    std::string command = Quoted(Binary());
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

RunningGame::RunningGame(const std::vector<std::string>& arguments)
{
    // This must be a writable array, because mkstemp replaces the X characters in place with the
    // name it chose.
    char name[] = "/tmp/tandorel-game-output-XXXXXX";
    int fd = mkstemp(name);
    outputFile = name;
    pid = fork();
    if (pid == 0) {
        // Output goes to a file, not a pipe, so a game that nobody reads from can't block on a
        // full pipe.
        dup2(fd, 1);
        dup2(fd, 2);
        std::vector<std::string> all {Binary()};
        all.insert(all.end(), arguments.begin(), arguments.end());
        // These pointers refer to the strings in all, which must stay unchanged until execv.
        std::vector<char*> argv;
        for (auto& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only if execv fails. Unlike exit, _exit skips the exit handlers and buffered
        // output copied from the test process.
        _exit(127);
    }
    close(fd);
}

RunningGame::~RunningGame()
{
    // A game not yet waited for is killed, then reaped so that no zombie remains.
    if (!waited && pid > 0) {
        kill(pid, SIGKILL);
        Wait();
    }
    std::remove(outputFile.c_str());
}

void RunningGame::Signal(int signal) const
{
    if (pid > 0) kill(pid, signal);
}

ProcessResult RunningGame::Wait()
{
    ProcessResult result;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid) result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    waited = true;
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    result.output = text.str();
    return result;
}

void WriteReturningPlayer(const std::filesystem::path& dataDir)
{
    std::string error;
    auto store = Platform::PreferenceStore::Open((dataDir / "preferences.sqlite").string(), error);
    if (!store) throw std::runtime_error(error);
    store->SetString("userData", R"({"NickName":"Guest_0042","IsOnboardingFinished":true})");
    store->SetString("services.consent", R"({"CanRequestAds":true,"DecidedAt":"2025-01-01T12:00:00Z"})");
}

} // namespace TestSupport
