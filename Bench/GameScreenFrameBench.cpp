// The game screen on a Hard board: the CPU cost of one frame while a ray highlight, a found
// sweep and a word-list strike-through run together, and the cost of dealing and laying out a
// Hard board from its file.
//   build/release/Bench/bench_gamescreenframe
// Mode 0 is the headless backend (layout and hit testing, no drawing); mode 1 draws every
// frame with the software renderer into an offscreen window (dummy video driver).

#include "GameWorld.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Words/WordsController.h"

namespace {

using namespace Bench;
using Tandorel::Difficulties;
using Tandorel::Languages;

// Every 60 frames a new placement is swept found, its word struck through, and a tap selection
// opened on another cell (rays); the selection is closed 40 frames later, so the next opens
// after the 300 ms hold-off.
void HardBoardFrame(benchmark::State& state)
{
    GameWorld world(state.range(0) == 1 ? Drawing::SoftwareRenderer : Drawing::Headless);
    if (!world.Ready() || !world.StartGame(Languages::English, "Mixed", Difficulties::Hard)) {
        state.SkipWithError(world.Ready() ? "no Hard board was dealt" : world.Fault());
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
        micros.push_back(MicrosSince(start));
        ++frame;
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(HardBoardFrame)->Unit(benchmark::kMicrosecond)->ArgName("mode")->Arg(0)->Arg(1)->Iterations(1800);

// Dealing the next Hard board of a list and laying the whole screen out for it: the board file
// read and parsed, the grid bound, the word list built, and one layout pass.
void DealHardBoard(benchmark::State& state)
{
    GameWorld world(Drawing::Headless);
    if (!world.Ready() || !world.StartGame(Languages::English, "Mixed", Difficulties::Hard)) {
        state.SkipWithError(world.Ready() ? "no Hard board was dealt" : world.Fault());
        return;
    }
    std::vector<double> micros;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        world.controller->StartGame(Languages::English, "Mixed", Difficulties::Hard);
        world.canvas->LateStage();
        micros.push_back(MicrosSince(start));
        world.Frame();
    }
    ReportPercentiles(state, micros);
}
BENCHMARK(DealHardBoard)->Unit(benchmark::kMicrosecond)->Iterations(200);

} // namespace

BENCHMARK_MAIN();
