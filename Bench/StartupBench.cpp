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
// Both programs write their frame as a PNG and end. `*_frame_ms` and `frame_ratio` are the
// medians of the time until that file was written and closed (seen through inotify), and
// `*_frame_p90_ms` the time 9 runs in 10 stay under: the first frame, without what each program
// does after it (the game stores what start-up wrote, takes its scene down and checkpoints the
// player's database; both take SDL down). `ratio` times both to their end.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <cerrno>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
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
    double frameMilliseconds = 0; // until the frame's PNG was written and closed
    double cpuMilliseconds = 0;   // user and system, of every thread
    long peakKilobytes = 0;
};

// A program to run, and the PNG of its frame that it writes.
struct Command {
    std::vector<std::string> arguments;
    std::filesystem::path frameFile;
};

// Whether the events read from an inotify descriptor include the closing of `name` after a write.
bool SawClosed(int watch, const std::string& name)
{
    alignas(inotify_event) char buffer[4096];
    bool seen = false;
    for (ssize_t n; (n = read(watch, buffer, sizeof buffer)) > 0;)
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len > 0 && name == event->name) seen = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    return seen;
}

// Runs a program to its end and times it, and the moment its frame file is closed; returns
// false when it failed or wrote no frame.
bool RunProcess(const Command& command, Run& run)
{
    std::vector<char*> argv;
    for (const auto& a : command.arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0 || inotify_add_watch(watch, command.frameFile.parent_path().c_str(), IN_CLOSE_WRITE) < 0) {
        if (watch >= 0) close(watch);
        return false;
    }
    const std::string frameName = command.frameFile.filename().string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    auto start = std::chrono::steady_clock::now();
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        close(watch);
        return false;
    }
    // Until the frame file is closed or the program has ended.
    int ended = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    bool framed = false;
    while (!framed && ended >= 0) {
        pollfd fds[2] = {{watch, POLLIN, 0}, {ended, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (SawClosed(watch, frameName)) {
            framed = true;
            run.frameMilliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        } else if (fds[1].revents & POLLIN) {
            break;
        }
    }
    if (ended >= 0) close(ended);
    close(watch);
    int status = 0;
    rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    run.milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!framed) return false;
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

    static Command Bare()
    {
        auto png = std::filesystem::temp_directory_path() / ("tandorel-bench-bare-" + std::to_string(getpid()) + ".png");
        return {{(BuildFolder() / "Bench" / "bench_baresdl").string(), png.string()}, png};
    }

    Command Game(const std::string& binary) const
    {
        auto png = data / "menu.png";
        return {{binary, "--headless", "--virtual-time", "--run-for", "0", "--data-dir", data.string(), "--screenshot", png.string()},
                png};
    }
    Command Game() const { return Game((BuildFolder() / "tandorel").string()); }
};

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The value that 9 in 10 runs stay at or under (the nearest rank).
double Percentile90(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    size_t rank = (values.size() * 9 + 9) / 10;
    return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

void Measure(benchmark::State& state, const Command& command)
{
    long worst = 0;
    for (auto _ : state) {
        Run run;
        if (!RunProcess(command, run)) {
            state.SkipWithError(("cannot run " + command.arguments[0]).c_str());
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
    std::vector<Command> commands{Programs::Bare(), programs.Game()};
    if (baseline && *baseline) commands.push_back(programs.Game(baseline));
    std::vector<std::vector<double>> times(commands.size()), frames(commands.size()), cpu(commands.size());
    std::vector<long> peaks(commands.size(), 0);
    for (auto _ : state) {
        for (size_t i = 0; i < commands.size(); ++i) {
            Run run;
            if (!RunProcess(commands[i], run)) {
                state.SkipWithError(("cannot run " + commands[i].arguments[0]).c_str());
                return;
            }
            times[i].push_back(run.milliseconds);
            frames[i].push_back(run.frameMilliseconds);
            cpu[i].push_back(run.cpuMilliseconds);
            peaks[i] = std::max(peaks[i], run.peakKilobytes);
        }
    }
    double bare = Median(times[0]), game = Median(times[1]);
    state.counters["bare_ms"] = bare;
    state.counters["game_ms"] = game;
    state.counters["ratio"] = bare > 0 ? game / bare : 0;
    double bareFrame = Median(frames[0]), gameFrame = Median(frames[1]);
    state.counters["bare_frame_ms"] = bareFrame;
    state.counters["game_frame_ms"] = gameFrame;
    state.counters["frame_ratio"] = bareFrame > 0 ? gameFrame / bareFrame : 0;
    // A disk busy with other programs' writes makes a few runs wait long: the slow tenth.
    state.counters["bare_frame_p90_ms"] = Percentile90(frames[0]);
    state.counters["game_frame_p90_ms"] = Percentile90(frames[1]);
    state.counters["bare_cpu_ms"] = Median(cpu[0]);
    state.counters["game_cpu_ms"] = Median(cpu[1]);
    state.counters["bare_peak_MB"] = static_cast<double>(peaks[0]) / 1024.0;
    state.counters["game_peak_MB"] = static_cast<double>(peaks[1]) / 1024.0;
    if (commands.size() > 2) {
        double before = Median(times[2]);
        state.counters["baseline_ms"] = before;
        state.counters["vs_baseline"] = before > 0 ? game / before : 0;
        state.counters["baseline_cpu_ms"] = Median(cpu[2]);
        state.counters["baseline_frame_ms"] = Median(frames[2]);
        state.counters["baseline_frame_p90_ms"] = Percentile90(frames[2]);
    }
}

} // namespace

BENCHMARK(BareSdlProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(GameToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
BENCHMARK(GameBesideBareProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(31);
BENCHMARK_MAIN();
