// The end of a game: finishing a Hard game with its store writes, the unique-word store's save
// with few and many words stored, and a frame of the game screen while the end panel counts up,
// the fireworks burst and the closing word is coloured.
//   build/release/Bench/bench_gameend
// The store lives in a WAL database on disk, as in the game.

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
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/Game/Words/WordsController.h"
#include "Scripts/GameController.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"

#include "BenchServices.h"

#include "ContentFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <unistd.h>

namespace {

using Tandorel::Difficulties;
using Tandorel::Languages;

using Bench::ContentFolder;

std::unique_ptr<Platform::PreferenceStore> OpenStore(const std::filesystem::path& folder, std::string& error)
{
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return Platform::PreferenceStore::Open((folder / "preferences.sqlite").string(), error);
}

// `count` words stored for English, in chunks of 50, as the unique-word store keeps them.
void StoreWords(Platform::PreferenceStore& store, int count)
{
    int chunks = 0;
    for (int i = 0; i < count; i += 50) {
        std::string chunk;
        for (int k = i; k < std::min(count, i + 50); ++k) {
            if (k > i) chunk += ',';
            chunk += "stored";
            chunk += std::to_string(k);
        }
        store.SetString(Tandorel::WordsCounterKey(Languages::English, ++chunks), chunk);
    }
    store.SetInt(Tandorel::WordsCounterCountKey(Languages::English), chunks);
    Tandorel::UniqueWordCounterManager::Instance().ResetForTests();
}

// The whole game scene with a Hard board dealt, onboarding done, on a screen of the mode.
struct World {
    std::string error;
    std::unique_ptr<Platform::Sdl::Fonts> fonts = Platform::Sdl::Fonts::Create(error);
    std::unique_ptr<Platform::UI::Screen> screen;
    Platform::ManualClock clock;
    Platform::SeededRandom random {1};
    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("tandorel-bench-gameend-" + std::to_string(getpid()));
    std::unique_ptr<Platform::PreferenceStore> store = OpenStore(folder, error);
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

    ~World() { std::filesystem::remove_all(folder); }

    // Selects every placement of the board but the last.
    void FindAllButLast()
    {
        auto& board = *controller->CurrentBoard();
        const auto placements = controller->Data()->Placements;
        for (size_t i = 0; i + 1 < placements.size(); ++i) SelectPlacement(board, placements[i]);
    }
    bool SelectPlacement(Tandorel::BoardController& board, const Tandorel::Placement& p)
    {
        return controller->SelectWord(*board.CellAt(p.StartingRowIndex, p.StartingColumnIndex),
                                      *board.CellAt(p.EndingRowIndex, p.EndingColumnIndex));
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


// The last word of a Hard game found: the clock stopped, the new words stored (20,000 English
// words already in the store), the score and the history recorded and both records written.
void FinishHardGame(benchmark::State& state)
{
    World world(false);
    Scopes scopes(world);
    std::vector<double> micros;
    if (!world.Start(world.fonts->Shaper())) {
        state.SkipWithError("no Hard board was dealt");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        StoreWords(*world.store, 20000);
        world.controller->StartGame(Languages::English, "Mixed", Difficulties::Hard);
        world.FindAllButLast();
        auto& board = *world.controller->CurrentBoard();
        const auto last = world.controller->Data()->Placements.back();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        world.SelectPlacement(board, last);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        for (int i = 0; i < 240; ++i) world.Frame(); // the end sequence runs out
        state.ResumeTiming();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(FinishHardGame)->Unit(benchmark::kMicrosecond)->Iterations(30);

// Adding 30 new words to the unique-word store and saving it, with `range(0)` words already
// stored: the save rewrites only the last chunk and the new ones, whatever is stored before.
void AddThirtyWords(benchmark::State& state)
{
    std::string error;
    auto folder = std::filesystem::temp_directory_path() / ("tandorel-bench-words-" + std::to_string(getpid()));
    auto store = OpenStore(folder, error);
    Platform::PreferenceStore::Scope scope(*store);
    StoreWords(*store, static_cast<int>(state.range(0)));
    const int chunks = store->GetInt(Tandorel::WordsCounterCountKey(Languages::English), 0);
    const std::string lastChunk = store->GetString(Tandorel::WordsCounterKey(Languages::English, chunks));
    Tandorel::CategoriesHash categories;
    Tandorel::PersistedUserData user;
    std::vector<std::string> words;
    for (int i = 0; i < 30; ++i) words.push_back("new" + std::to_string(i));
    auto& manager = Tandorel::UniqueWordCounterManager::Instance();
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        store->SetInt(Tandorel::WordsCounterCountKey(Languages::English), chunks);
        store->SetString(Tandorel::WordsCounterKey(Languages::English, chunks), lastChunk);
        manager.ResetForTests();
        manager.GetLocatedWords(Languages::English);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        manager.AddWords(Languages::English, categories, [](size_t) { return std::string(); }, words, user);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    manager.ResetForTests();
    store.reset();
    std::filesystem::remove_all(folder);
    ReportPercentiles(state, micros);
}
BENCHMARK(AddThirtyWords)->Unit(benchmark::kMicrosecond)->ArgName("stored")->Arg(100)->Arg(100000)->Iterations(200);

// Frames of the game screen from 3.2 s after the last word of a Hard game for 3 s: the end
// panel's count-ups and closing-word cells, the fireworks and the grid's closing-word colouring
// run together. Mode 0 headless, mode 1 drawn with the software renderer.
void GameEndFrame(benchmark::State& state)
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
    world.FindAllButLast();
    world.SelectPlacement(*world.controller->CurrentBoard(), world.controller->Data()->Placements.back());
    for (int i = 0; i < 192; ++i) world.Frame();
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Frame();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(GameEndFrame)->Unit(benchmark::kMicrosecond)->ArgName("mode")->Arg(0)->Arg(1)->Iterations(180);

} // namespace

BENCHMARK_MAIN();
