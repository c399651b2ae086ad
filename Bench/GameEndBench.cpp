// The end of a game: finishing a Hard game with its store writes, the unique-word store's save
// with few and many words stored, and a frame of the game screen while the end panel counts up,
// the fireworks burst and the closing word is coloured.
//   build/release/Bench/bench_gameend
// The store lives in a WAL database on disk, as in the game.

#include "GameWorld.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/GameEnd/GameEndController.h"
#include "Scripts/UniqueWords/UniqueWordCounterForLaguage.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"

#include <unistd.h>

namespace {

using namespace Bench;
using Tandorel::Difficulties;
using Tandorel::Languages;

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

// A Hard game of the world's, every placement found but the last.
struct HardGame {
    GameWorld& world;
    Tandorel::BoardController& Board() const { return *world.controller->CurrentBoard(); }
    void FindAllButLast() const
    {
        const auto placements = world.controller->Data()->Placements;
        for (size_t i = 0; i + 1 < placements.size(); ++i) Select(placements[i]);
    }
    void FindLast() const { Select(world.controller->Data()->Placements.back()); }
    bool Select(const Tandorel::Placement& p) const
    {
        return world.controller->SelectWord(*Board().CellAt(p.StartingRowIndex, p.StartingColumnIndex),
                                            *Board().CellAt(p.EndingRowIndex, p.EndingColumnIndex));
    }
};

// The last word of a Hard game found: the clock stopped, the new words stored (20,000 English
// words already in the store), the score and the history recorded and both records written.
void FinishHardGame(benchmark::State& state)
{
    GameWorld world(Drawing::Headless, Store::OnDisk);
    if (!world.Ready() || !world.StartGame(Languages::English, "Mixed", Difficulties::Hard)) {
        state.SkipWithError(world.Ready() ? "no Hard board was dealt" : world.Fault());
        return;
    }
    HardGame game {world};
    std::vector<double> micros;
    for (auto _ : state) {
        state.PauseTiming();
        StoreWords(*world.store, 20000);
        world.controller->StartGame(Languages::English, "Mixed", Difficulties::Hard);
        game.FindAllButLast();
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        game.FindLast();
        micros.push_back(MicrosSince(start));
        state.PauseTiming();
        for (int i = 0; i < 240; ++i) world.Frame(); // the end sequence runs out
        state.ResumeTiming();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(FinishHardGame)->Unit(benchmark::kMicrosecond)->Iterations(30);

// Adding 30 new words (never found before) to a language's unique-word store and saving it,
// with `range(0)` words already stored, the language loaded once, as at the start of a game.
// Each save rewrites only the last chunk and writes the new one and the count, whatever is
// stored before. `range(1)` 1 evicts the processor's caches before each save (as the game
// played since the language was loaded does), 0 leaves them as the last save left them.
void AddThirtyWords(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / ("tandorel-bench-words-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::string error;
    auto store = Platform::PreferenceStore::Open((folder / "preferences.sqlite").string(), error);
    if (!store) {
        state.SkipWithError(error.c_str());
        return;
    }
    Platform::PreferenceStore::Scope scope(*store);
    StoreWords(*store, static_cast<int>(state.range(0)));
    const int chunks = store->GetInt(Tandorel::WordsCounterCountKey(Languages::English), 0);
    const std::string lastChunk = store->GetString(Tandorel::WordsCounterKey(Languages::English, chunks));
    Tandorel::UniqueWordCounterForLaguage language;
    language.Load(Languages::English);
    const auto loadedLast = language.storages.back();
    std::vector<char> elsewhere(64u << 20);
    std::vector<double> micros;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        store->SetInt(Tandorel::WordsCounterCountKey(Languages::English), chunks);
        store->SetString(Tandorel::WordsCounterKey(Languages::English, chunks), lastChunk);
        language.storages.resize(static_cast<size_t>(chunks));
        language.storages.back() = loadedLast;
        language.lastStoredCounter = chunks;
        std::vector<std::string> words;
        for (int i = 0; i < 30; ++i) words.push_back("new" + std::to_string(round) + "_" + std::to_string(i));
        ++round;
        if (state.range(1) == 1)
            for (size_t i = 0; i < elsewhere.size(); i += 64) elsewhere[i] = static_cast<char>(elsewhere[i] + 1);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        language.AddWords(Languages::English, words);
        micros.push_back(MicrosSince(start));
    }
    store.reset();
    std::filesystem::remove_all(folder);
    ReportPercentiles(state, micros);
}
BENCHMARK(AddThirtyWords)
    ->Unit(benchmark::kMicrosecond)
    ->ArgNames({"stored", "cold"})
    ->ArgsProduct({{100, 100000}, {0, 1}})
    ->Iterations(300);

// Frames of the game screen from 3.2 s after the last word of a Hard game for 3 s: the end
// panel's count-ups and closing-word cells, the fireworks and the grid's closing-word colouring
// run together. Mode 0 headless, mode 1 drawn with the software renderer.
void GameEndFrame(benchmark::State& state)
{
    GameWorld world(state.range(0) == 1 ? Drawing::SoftwareRenderer : Drawing::Headless, Store::OnDisk);
    if (!world.Ready() || !world.StartGame(Languages::English, "Mixed", Difficulties::Hard)) {
        state.SkipWithError(world.Ready() ? "no Hard board was dealt" : world.Fault());
        return;
    }
    HardGame game {world};
    game.FindAllButLast();
    game.FindLast();
    for (int i = 0; i < 192; ++i) world.Frame();
    auto* panel = world.controller->gameEndController;
    if (!panel || !panel->Object().ActiveInHierarchy() || !world.controller->fireworks->ActiveInHierarchy()) {
        state.SkipWithError("the end panel and the fireworks are not on the screen");
        return;
    }
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.Frame();
        micros.push_back(MicrosSince(start));
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(GameEndFrame)->Unit(benchmark::kMicrosecond)->ArgName("mode")->Arg(0)->Arg(1)->Iterations(180);

} // namespace

BENCHMARK_MAIN();
