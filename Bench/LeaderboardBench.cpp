// The leaderboard screens with the shipped content.
//   build/release/Bench/bench_leaderboard
// ShowPlace151: Show of the end-of-game screen's list in its menu view for a player at place
// 151 among the 150 shipped computer players, rows reused from the pool (the first Show, which
// makes the pool, is reported as first_us). RankChangeFrame: one frame while the player's row
// shrinks under its copy, the list of 171 rows scrolls and the row grows into its new place;
// mode 0 headless, mode 1 drawn with the software renderer into an offscreen window.
// With TANDOREL_BENCH_SHOTS=DIR, mode 1 also writes frames of the animation as PNGs there.

#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Backend/Sdl/SdlScreen.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Canvas.h"
#include "Scene/GameScene.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"

#include "BenchServices.h"

#include "ContentFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>

namespace {

using Tandorel::Difficulties;
using Tandorel::RankData;

using Bench::ContentFolder;

struct World {
    std::string error;
    std::unique_ptr<Platform::Sdl::Fonts> fonts = Platform::Sdl::Fonts::Create(error);
    std::unique_ptr<Platform::UI::Screen> screen;
    Platform::ManualClock clock;
    Platform::SeededRandom random {1};
    std::unique_ptr<Platform::PreferenceStore> store = Platform::PreferenceStore::Open(":memory:", error);
    Platform::Resources resources {ContentFolder()};
    std::optional<Bench::BenchServices> services; // made once the store and the clock are installed
    std::unique_ptr<Platform::Scene> scene;
    std::unique_ptr<Platform::UI::Canvas> canvas;
    Tandorel::GameController* controller = nullptr;
    Tandorel::Leaderboard::LeaderboardController* leaderboard = nullptr;

    explicit World(bool draw)
    {
        if (!fonts || !store) return;
        if (draw) {
            Platform::Sdl::WindowOptions options;
            options.offscreen = true;
            options.contentFolder = ContentFolder();
            screen = Platform::Sdl::OpenWindow(options, *fonts, error);
        } else {
            screen = std::make_unique<Platform::Headless::HeadlessScreen>();
        }
    }

    bool Start()
    {
        if (!screen) return false;
        services.emplace();
        scene = std::make_unique<Platform::Scene>(clock);
        canvas = std::make_unique<Platform::UI::Canvas>(*scene, *screen);
        Tandorel::BuildGameScene(*scene);
        Frame();
        Frame();
        Bench::BenchServices::AcceptTerms(*scene);
        controller = scene->Root().GetComponentsInChildren<Tandorel::GameController>(true).front();
        leaderboard = controller->leaderboardController;
        controller->mainMenu->SetActive(false);
        Frame();
        return leaderboard != nullptr;
    }

    void Frame()
    {
        clock.Advance(Platform::TimeSpan(Platform::TimeSpan::TicksPerSecond / 60));
        canvas->PumpEvents();
        scene->Step(1.0f / 60.0f);
        screen->Present();
    }
};

struct Scopes {
    Platform::Clock::Scope clock;
    Platform::Random::Scope random;
    Platform::PreferenceStore::Scope store;
    Platform::Resources::Scope resources;
    Platform::Text::TextShaper::Scope shaper;
    explicit Scopes(World& w)
        : clock(w.clock), random(w.random), store(*w.store), resources(w.resources), shaper(w.fonts->Shaper())
    {
    }
};

double Micros(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros)
{
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
}

void ShowPlace151(benchmark::State& state)
{
    World world(false);
    Scopes scopes(world);
    if (!world.Start()) {
        state.SkipWithError(world.error.empty() ? "no leaderboard in the scene" : world.error.c_str());
        return;
    }
    auto start = std::chrono::steady_clock::now();
    world.leaderboard->Show(Difficulties::Easy, false);
    state.counters["first_us"] = Micros(start);
    world.Frame();
    std::vector<double> micros;
    const Difficulties order[] = {Difficulties::Medium, Difficulties::Easy};
    size_t i = 0;
    for (auto _ : state) {
        start = std::chrono::steady_clock::now();
        world.leaderboard->Show(order[i++ % 2], false);
        micros.push_back(Micros(start));
        world.Frame();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(ShowPlace151)->Unit(benchmark::kMicrosecond)->Iterations(200);

void RankChangeFrame(benchmark::State& state)
{
    World world(state.range(0) == 1);
    Scopes scopes(world);
    if (!world.Start()) {
        state.SkipWithError(world.error.empty() ? "no leaderboard in the scene" : world.error.c_str());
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
    world.leaderboard->ShowWithAnimation(Difficulties::Easy, RankData {"You", oldPoints, true}, RankData {"You", newPoints, true});
    for (auto _ : state) {
        // Frames from the copy's making (1.7 s) to its end (6.4 s); then a new run.
        if (frame == 400) {
            world.leaderboard->ShowWithAnimation(Difficulties::Easy, RankData {"You", oldPoints, true},
                                                 RankData {"You", newPoints, true});
            frame = 0;
            ++run;
        }
        auto start = std::chrono::steady_clock::now();
        world.Frame();
        double spent = Micros(start);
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
