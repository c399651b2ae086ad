// The CPU cost of one frame of the main menu as the game shows it at start (the whole game
// scene built, the menu on top), drawn with the software renderer into an offscreen window
// (dummy video driver), once text and pictures are cached: input stage, frame callbacks,
// layout, drawing and present.
//   build/release/Bench/bench_mainmenuframe   (TANDOREL_CONTENT_DIR names the content folder of
//   a build outside the source tree)

#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Backend/Sdl/SdlScreen.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Screen.h"
#include "Scene/GameScene.h"

#include "BenchServices.h"

#include "ContentFolder.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

using Bench::ContentFolder;

// state.range(0): 0 runs only input, frame callbacks and layout; 1 is a steady frame (drawn
// and compared with the last one, which it matches, so nothing is painted); 2 paints the whole
// frame every time, as the first frame does.
void MainMenuFrame(benchmark::State& state)
{
    std::string error;
    auto fonts = Platform::Sdl::Fonts::Create(error);
    auto store = fonts ? Platform::PreferenceStore::Open(":memory:", error) : nullptr;
    Platform::Sdl::WindowOptions options;
    options.offscreen = true;
    options.contentFolder = ContentFolder();
    auto screen = store ? Platform::Sdl::OpenWindow(options, *fonts, error) : nullptr;
    if (!screen) {
        state.SkipWithError(error.c_str());
        return;
    }
    Platform::ManualClock clock;
    Platform::SeededRandom random{1};
    Platform::Resources resources{ContentFolder()};
    Platform::Clock::Scope clockScope(clock);
    Platform::Random::Scope randomScope(random);
    Platform::PreferenceStore::Scope storeScope(*store);
    Platform::Resources::Scope resourcesScope(resources);
    Platform::Text::TextShaper::Scope shaperScope(fonts->Shaper());
    Bench::BenchServices services;
    Platform::Scene scene(clock);
    Platform::UI::Canvas canvas(scene, *screen);
    Tandorel::BuildGameScene(scene);
    canvas.DrawEnabled = state.range(0) != 0;
    auto frame = Platform::TimeSpan::FromMilliseconds(16);
    // Warm up: fonts opened, runs shaped and rendered, flags rasterised, the menu's tweens done.
    for (int i = 0; i < 120; ++i) {
        clock.Advance(frame);
        scene.Step(0.016f);
        screen->Present();
        if (i == 1) Bench::BenchServices::AcceptTerms(scene);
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
    state.counters["open_fonts"] = fonts->OpenFontCount();
}

} // namespace

BENCHMARK(MainMenuFrame)->Unit(benchmark::kMicrosecond)->ArgName("mode")->Arg(0)->Arg(1)->Arg(2);
BENCHMARK_MAIN();
