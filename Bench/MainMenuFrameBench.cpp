// The CPU cost of one frame of the main menu as the game shows it at start (the whole game
// scene built, the menu on top), drawn with the software renderer into an offscreen window
// (dummy video driver), once text and pictures are cached: input stage, frame callbacks,
// layout, drawing and present.
//   build/release/Bench/bench_mainmenuframe   (TANDOREL_CONTENT_DIR names the content folder of
//   a build outside the source tree)

#include "GameWorld.h"

#include <benchmark/benchmark.h>

namespace {

// state.range(0): 0 runs only input, frame callbacks and layout; 1 is a steady frame (drawn
// and compared with the last one, which it matches, so nothing is painted); 2 paints the whole
// frame every time, as the first frame does.
void MainMenuFrame(benchmark::State& state)
{
    Bench::GameWorld world(Bench::Drawing::SoftwareRenderer);
    if (!world.Ready()) {
        state.SkipWithError(world.Fault());
        return;
    }
    auto& clock = world.clock;
    auto& scene = *world.scene;
    auto& canvas = *world.canvas;
    auto& screen = world.screen;
    canvas.DrawEnabled = state.range(0) != 0;
    auto frame = Platform::TimeSpan::FromMilliseconds(16);
    // Warm up: fonts opened, runs shaped and rendered, flags rasterised, the menu's tweens done.
    for (int i = 0; i < 120; ++i) {
        clock.Advance(frame);
        scene.Step(0.016f);
        screen->Present();
    }
    int64_t before = canvas.FramesDrawn();
    for (auto _ : state) {
        if (state.range(0) == 2) canvas.Invalidate();
        clock.Advance(frame);
        canvas.PumpEvents();
        scene.Step(0.016f);
        screen->Present();
    }
    state.counters["frames_drawn"] = static_cast<double>(canvas.FramesDrawn() - before);
    state.counters["open_fonts"] = world.fonts->OpenFontCount();
}

} // namespace

BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK_MAIN();
