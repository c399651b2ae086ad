// Start-up to the first drawn frame of the main menu, with no display (dummy video driver,
// software renderer), timed as a whole process beside the bare SDL program (bench_baresdl):
// each iteration starts the process, waits for it and records its peak memory.
//   build/release/Bench/bench_startup
// The game runs as `tandorel --headless --virtual-time --run-for 0 --screenshot FILE`: one frame,
// drawn, read back and written as a PNG, then a clean exit.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

std::filesystem::path BuildFolder()
{
    // This program is <build>/Bench/bench_startup; the game is <build>/tandorel.
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

// Runs a program to its end; returns false when it failed. `peakKilobytes` gets its peak
// resident memory.
bool RunProcess(const std::vector<std::string>& arguments, long& peakKilobytes)
{
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    peakKilobytes = usage.ru_maxrss;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Measure(benchmark::State& state, const std::vector<std::string>& arguments)
{
    long peak = 0, worst = 0;
    for (auto _ : state) {
        if (!RunProcess(arguments, peak)) {
            state.SkipWithError(("cannot run " + arguments[0]).c_str());
            return;
        }
        worst = std::max(worst, peak);
    }
    state.counters["peak_MB"] = static_cast<double>(worst) / 1024.0;
}

void BareSdlProgram(benchmark::State& state)
{
    auto png = std::filesystem::temp_directory_path() / "tandorel-bench-bare.png";
    Measure(state, {(BuildFolder() / "Bench" / "bench_baresdl").string(), png.string()});
}

void GameToFirstFrame(benchmark::State& state)
{
    auto data = std::filesystem::temp_directory_path() / ("tandorel-bench-startup-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    auto png = data / "menu.png";
    Measure(state, {(BuildFolder() / "tandorel").string(), "--headless", "--virtual-time", "--run-for", "0", "--data-dir",
                    data.string(), "--screenshot", png.string()});
    std::filesystem::remove_all(data);
}

} // namespace

BENCHMARK(BareSdlProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(GameToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK_MAIN();
