// The leaderboard screens with the shipped content.
//   build/release/Bench/bench_leaderboard
// ShowPlace151: Show of the end-of-game screen's list in its menu view for a player at place
// 151 among the 150 shipped computer players, rows reused from the pool (the first Show, which
// makes the pool, is reported as first_us). RankChangeFrame: one frame while the player's row
// shrinks under its copy, the list of 171 rows scrolls and the row grows into its new place;
// mode 0 headless, mode 1 drawn with the software renderer into an offscreen window.
// With TANDOREL_BENCH_SHOTS=DIR, mode 1 also writes frames of the animation as PNGs there.

#include "GameWorld.h"
#include "Scripts/Leaderboard/LeaderboardController.h"

namespace {

using namespace Bench;
using Tandorel::Difficulties;
using Tandorel::RankData;

// The world with the main menu hidden, on its leaderboard; none when the scene has none.
Tandorel::Leaderboard::LeaderboardController* Leaderboard(GameWorld& world)
{
    if (!world.Ready()) return nullptr;
    world.controller->mainMenu->SetActive(false);
    world.Frame();
    return world.controller->leaderboardController;
}

void ShowPlace151(benchmark::State& state)
{
    GameWorld world(Drawing::Headless);
    auto* leaderboard = Leaderboard(world);
    if (!leaderboard) {
        state.SkipWithError(world.Ready() ? "no leaderboard in the scene" : world.Fault());
        return;
    }
    auto start = std::chrono::steady_clock::now();
    leaderboard->Show(Difficulties::Easy, false);
    state.counters["first_us"] = MicrosSince(start);
    world.Frame();
    std::vector<double> micros;
    const Difficulties order[] = {Difficulties::Medium, Difficulties::Easy};
    size_t i = 0;
    for (auto _ : state) {
        start = std::chrono::steady_clock::now();
        leaderboard->Show(order[i++ % 2], false);
        micros.push_back(MicrosSince(start));
        world.Frame();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(ShowPlace151)->Unit(benchmark::kMicrosecond)->Iterations(200);

void RankChangeFrame(benchmark::State& state)
{
    GameWorld world(state.range(0) == 1 ? Drawing::SoftwareRenderer : Drawing::Headless);
    auto* leaderboard = Leaderboard(world);
    if (!leaderboard) {
        state.SkipWithError(world.Ready() ? "no leaderboard in the scene" : world.Fault());
        return;
    }
    // 220 computer players, so the window around place 171 holds all 171 rows.
    auto& easy = *world.controller->Leaderboard()->Leaderboards->Find(Difficulties::Easy);
    while (easy.size() < 220) easy.push_back(RankData {"Extra" + std::to_string(easy.size()), static_cast<int>(easy.size()) % 97});
    std::vector<int> points;
    for (const auto& entry : easy) points.push_back(entry.Points);
    std::sort(points.rbegin(), points.rend());
    const int oldPoints = points[170] - 1; // place 171
    const int newPoints = points[60] + 1;  // place 61
    const char* shots = state.range(0) == 1 ? std::getenv("TANDOREL_BENCH_SHOTS") : nullptr;

    std::vector<double> micros;
    int run = 0;
    int frame = 0;
    leaderboard->ShowWithAnimation(Difficulties::Easy, RankData {"You", oldPoints, true}, RankData {"You", newPoints, true});
    for (auto _ : state) {
        // Frames from the copy's making (1.7 s) to its end (6.4 s); then a new run.
        if (frame == 400) {
            leaderboard->ShowWithAnimation(Difficulties::Easy, RankData {"You", oldPoints, true},
                                                 RankData {"You", newPoints, true});
            frame = 0;
            ++run;
        }
        auto start = std::chrono::steady_clock::now();
        world.Frame();
        double spent = MicrosSince(start);
        if (frame >= 104 && frame <= 384) micros.push_back(spent);
        if (shots && run == 0 && frame % 30 == 0) {
            std::string error;
            world.screen->SaveScreenshot((std::filesystem::path(shots) / ("rank_" + std::to_string(frame) + ".png")).string(), error);
        }
        ++frame;
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(RankChangeFrame)->Unit(benchmark::kMicrosecond)->ArgName("mode")->Arg(0)->Arg(1)->Iterations(1200);

} // namespace

BENCHMARK_MAIN();
