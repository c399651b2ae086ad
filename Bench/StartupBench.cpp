// Start-up to the first drawn frame of the main menu, with no display (dummy video driver,
// software renderer), timed as a whole process beside the bare SDL program (bench_baresdl):
// each iteration starts the process, waits for it and records its peak memory.
//   build/release/Bench/bench_startup
// The game runs as `tandorel --headless --virtual-time --run-for 0 --screenshot FILE`: one frame,
// drawn, read back and written as a PNG, then a clean exit.
//
// GameBesideBareProgram runs the two in turn, so a machine busy with other work slows both
// alike, and reports the medians of their wall-clock times and their ratio, and the medians of
// the processor time they took (user and system, every thread: less swayed by a busy machine). With TANDOREL_BASELINE_GAME naming another
// build of the game (say, main's, before a change), that one runs in turn as well and
// `vs_baseline` compares the two games:
//   TANDOREL_BASELINE_GAME=/tmp/main-build/tandorel build/release/Bench/bench_startup --benchmark_filter=Beside

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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

struct Run {
    double milliseconds = 0;
    double cpuMilliseconds = 0; // user and system, of every thread
    long peakKilobytes = 0;
};

// Runs a program to its end and times it; returns false when it failed.
bool RunProcess(const std::vector<std::string>& arguments, Run& run)
{
    std::vector<char*> argv;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    auto start = std::chrono::steady_clock::now();
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    run.cpuMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The bare program, and the game on a data folder of its own that lives as long as this.
struct Programs {
    std::filesystem::path data = std::filesystem::temp_directory_path() / ("tandorel-bench-startup-" + std::to_string(getpid()));

    Programs() { std::filesystem::create_directories(data); }
    ~Programs() { std::filesystem::remove_all(data); }

    static std::vector<std::string> Bare()
    {
        auto png = std::filesystem::temp_directory_path() / ("tandorel-bench-bare-" + std::to_string(getpid()) + ".png");
        return {(BuildFolder() / "Bench" / "bench_baresdl").string(), png.string()};
    }

    std::vector<std::string> Game(const std::string& binary) const
    {
        return {binary, "--headless", "--virtual-time", "--run-for", "0", "--data-dir", data.string(),
                "--screenshot", (data / "menu.png").string()};
    }
    std::vector<std::string> Game() const { return Game((BuildFolder() / "tandorel").string()); }
};

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Measure(benchmark::State& state, const std::vector<std::string>& arguments)
{
    long worst = 0;
    for (auto _ : state) {
        Run run;
        if (!RunProcess(arguments, run)) {
            state.SkipWithError(("cannot run " + arguments[0]).c_str());
            return;
        }
        worst = std::max(worst, run.peakKilobytes);
    }
    state.counters["peak_MB"] = static_cast<double>(worst) / 1024.0;
}

void BareSdlProgram(benchmark::State& state) { Measure(state, Programs::Bare()); }

void GameToFirstFrame(benchmark::State& state)
{
    Programs programs;
    Measure(state, programs.Game());
}

// Each iteration runs the bare program, the game and, when asked for, the baseline game.
void GameBesideBareProgram(benchmark::State& state)
{
    Programs programs;
    const char* baseline = std::getenv("TANDOREL_BASELINE_GAME");
    std::vector<std::vector<std::string>> commands{Programs::Bare(), programs.Game()};
    if (baseline && *baseline) commands.push_back(programs.Game(baseline));
    std::vector<std::vector<double>> times(commands.size()), cpu(commands.size());
    std::vector<long> peaks(commands.size(), 0);
    for (auto _ : state) {
        for (size_t i = 0; i < commands.size(); ++i) {
            Run run;
            if (!RunProcess(commands[i], run)) {
                state.SkipWithError(("cannot run " + commands[i][0]).c_str());
                return;
            }
            times[i].push_back(run.milliseconds);
            cpu[i].push_back(run.cpuMilliseconds);
            peaks[i] = std::max(peaks[i], run.peakKilobytes);
        }
    }
    double bare = Median(times[0]), game = Median(times[1]);
    state.counters["bare_ms"] = bare;
    state.counters["game_ms"] = game;
    state.counters["ratio"] = bare > 0 ? game / bare : 0;
    state.counters["bare_cpu_ms"] = Median(cpu[0]);
    state.counters["game_cpu_ms"] = Median(cpu[1]);
    state.counters["bare_peak_MB"] = static_cast<double>(peaks[0]) / 1024.0;
    state.counters["game_peak_MB"] = static_cast<double>(peaks[1]) / 1024.0;
    if (commands.size() > 2) {
        double before = Median(times[2]);
        state.counters["baseline_ms"] = before;
        state.counters["vs_baseline"] = before > 0 ? game / before : 0;
        state.counters["baseline_cpu_ms"] = Median(cpu[2]);
    }
}

} // namespace

BENCHMARK(BareSdlProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(GameToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(GameBesideBareProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(31);
BENCHMARK_MAIN();
