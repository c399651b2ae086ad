#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace TestSupport {

struct ProcessResult {
    int exitCode = -1;
    std::string output; // standard output and standard error together
};

// Runs the built game binary with `arguments` and waits for it to end.
ProcessResult RunGame(const std::vector<std::string>& arguments);

// The game binary started without waiting for it: a test can signal it or start another copy
// beside it. Waits for it when it goes out of scope.
class RunningGame {
public:
    explicit RunningGame(const std::vector<std::string>& arguments);
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    pid_t Pid() const { return pid; }
    // Sends a signal (SIGTERM, SIGINT...).
    void Signal(int signal) const;
    // Waits for the end; the exit code is -1 when it ended by a signal.
    ProcessResult Wait();

private:
    pid_t pid = -1;
    std::string outputFile;
    bool waited = false;
};

// Makes `dataDir` the data folder of a player who has played before and allowed advertising,
// so the game opens on the main menu with no first-run dialog over it.
void WriteReturningPlayer(const std::filesystem::path& dataDir);

} // namespace TestSupport
