// The game screen on a Hard board: the CPU cost of one frame while a ray highlight, a found
// sweep and a word-list strike-through run together, and the cost of dealing and laying out a
// Hard board from its file.
//   build/release/Bench/bench_gamescreenframe
// Mode 0 is the headless backend (layout and hit testing, no drawing); mode 1 draws every
// frame with the software renderer into an offscreen window (dummy video driver).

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
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Words/WordsController.h"
#include "Scripts/GameController.h"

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
using Tandorel::Languages;

using Bench::ContentFolder;

// The whole game scene with a Hard board dealt, onboarding done, on a screen of the mode.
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

    bool Start(Platform::Text::TextShaper& shaper)
    {
        if (!screen) return false;
        Platform::Text::TextShaper::Scope shaperScope(shaper);
        services.emplace();
        scene = std::make_unique<Platform::Scene>(clock);
        canvas = std::make_unique<Platform::UI::Canvas>(*scene, *screen);
        Tandorel::BuildGameScene(*scene);
        Frame();
        Frame();
        Bench::BenchServices::AcceptTerms(*scene);
        controller = scene->Root().GetComponentsInChildren<Tandorel::GameController>(true).front();
        controller->StartGame(Languages::English, "Mixed", Difficulties::Hard);
        controller->FinishOnboarding();
        if (controller->onboardingStart) controller->onboardingStart->SetActive(false);
        for (int i = 0; i < 10; ++i) Frame();
        return controller->CurrentBoard() != nullptr;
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

void ReportPercentiles(benchmark::State& state, std::vector<double>& micros)
{
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
}

// Every 60 frames a new placement is swept found, its word struck through, and a tap selection
// opened on another cell (rays); the selection is closed 40 frames later, so the next opens
// after the 300 ms hold-off.
void HardBoardFrame(benchmark::State& state)
{
    World world(state.range(0) == 1);
    if (!world.screen) {
        state.SkipWithError(world.error.c_str());
        return;
    }
    Scopes scopes(world);
    if (!world.Start(world.fonts->Shaper())) {
        state.SkipWithError("no Hard board was dealt");
        return;
    }
    auto& board = *world.controller->CurrentBoard();
    auto& game = *world.controller->UserData()->LastGame;
    const auto& placements = world.controller->Data()->Placements;
    std::vector<double> micros;
    size_t frame = 0, next = 0;
    for (auto _ : state) {
        size_t phase = frame % 60;
        if (phase == 0) {
            const auto& p = placements[next % placements.size()];
            const auto& other = placements[(next + 7) % placements.size()];
            ++next;
            board.SetAsFound(*board.CellAt(p.StartingRowIndex, p.StartingColumnIndex),
                             *board.CellAt(p.EndingRowIndex, p.EndingColumnIndex), game);
            if (!game.FoundWords.contains(p.Word)) {
                game.FoundWords.insert(p.Word);
                world.controller->wordsController->SetAsFound(p.Word);
            }
            board.StartSelection(other.StartingRowIndex, other.StartingColumnIndex);
        } else if (phase == 40) {
            const auto& other = placements[(next + 6) % placements.size()];
            board.EndSelection(other.StartingRowIndex, other.StartingColumnIndex);
        }
        auto start = std::chrono::steady_clock::now();
        world.Frame();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        ++frame;
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(HardBoardFrame)->Unit(benchmark::kMicrosecond)->ArgName("mode")->Arg(0)->Arg(1)->Iterations(1800);

// Dealing the next Hard board of a list and laying the whole screen out for it: the board file
// read and parsed, the grid bound, the word list built, and one layout pass.
void DealHardBoard(benchmark::State& state)
{
    World world(false);
    Scopes scopes(world);
    if (!world.Start(world.fonts->Shaper())) {
        state.SkipWithError("no Hard board was dealt");
        return;
    }
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.controller->StartGame(Languages::English, "Mixed", Difficulties::Hard);
        world.canvas->LateStage();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        world.Frame();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(DealHardBoard)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
