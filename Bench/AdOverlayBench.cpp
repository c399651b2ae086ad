// The game screen on a Hard board while a rewarded advertisement is shown and closed, over and
// over: the tip tapped, the placeholder advertisement built over the screen, its countdown,
// the reward (a tip marked), its closing and the next load. Headless backend (layout and hit
// testing, no drawing), each frame timed from its input stage to the end of the scene's step.
// max_us is the slowest of all frames, event_max_us the slowest of the frames in which the
// advertisement opens, pays, closes or the next one loads, cpu_max_us the most CPU time of this
// thread in one frame (what is left when other programs take the core on a shared machine).
//   build/release/Bench/bench_adoverlay   (target: no frame over 1 ms)

#include "GameWorld.h"

#include "Platform/Input/InputEvent.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Screen.h"
#include "Scripts/GameController.h"
#include "Scripts/TipController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <time.h>

namespace {

using Tandorel::Difficulties;
using Tandorel::Languages;

double ThreadCpuMicros()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

Platform::Local::LocalServicesConfig PlayingAds()
{
    Platform::Local::LocalServicesConfig config;
    config.consentForm = Platform::Local::ConsentFormOutcome::Allow;
    config.rewarded = Platform::Local::RewardedOutcome::Reward;
    config.adLoadSeconds = 0.5;
    config.adCountdownSeconds = 2;
    return config;
}

void RewardedAdShownAndClosed(benchmark::State& state)
{
    Bench::GameWorld world(Bench::Drawing::Headless, Bench::Store::InMemory, PlayingAds());
    if (!world.Ready()) {
        state.SkipWithError(world.Fault());
        return;
    }
    auto& services = world.Services();
    auto& canvas = *world.canvas;
    // The frame's wall time, and the CPU time of this thread, which leaves out the time other
    // programs of a shared machine took the core.
    double cpuMicros = 0;
    auto frame = [&] {
        world.clock.Advance(Platform::TimeSpan(Platform::TimeSpan::TicksPerSecond / 60));
        const double cpuBegin = ThreadCpuMicros();
        auto begin = std::chrono::steady_clock::now();
        canvas.PumpEvents();
        world.scene->Step(1.0f / 60.0f);
        cpuMicros = ThreadCpuMicros() - cpuBegin;
        return Bench::MicrosSince(begin);
    };
    auto* controller = world.controller;
    if (!world.StartGame(Languages::English, "Mixed", Difficulties::Hard)) {
        state.SkipWithError("no board was dealt");
        return;
    }
    for (int i = 0; i < 80; ++i) frame(); // with the start's ten: the network starts, the first advertisements load
    if (!services.ads.HasRewardedAd()) {
        state.SkipWithError("no rewarded advertisement loaded");
        return;
    }

    // The tip button's centre in canvas units (y downwards), where the player taps.
    auto rect = controller->tipController->Object().GetComponent<Platform::UI::RectTransform>()->WorldRect();
    const Platform::Vec2 tip {rect.Center().x, Platform::UI::ReferenceResolution.y - rect.Center().y};
    auto tap = [&](Platform::Input::PointerAction action) {
        canvas.Router().Enqueue(Platform::Input::PointerInput {action, Platform::Input::MousePointer, tip});
    };

    std::vector<double> all, events, cpu;
    int shows = 0;
    for (auto _ : state) {
        // One round of 4 s: the tip tapped (the advertisement is built in the frame of the
        // release), played through (2 s, then half a second on its reward), closed, and the
        // next one loaded (half a second later).
        const int before = shows;
        for (int i = 0; i < 4 * 60; ++i) {
            if (i == 0) tap(Platform::Input::PointerAction::Down);
            if (i == 1) tap(Platform::Input::PointerAction::Up);
            const double micros = frame();
            all.push_back(micros);
            cpu.push_back(cpuMicros);
            // The frames in which something of the advertisement happens: the tap, the
            // reward, the closing, the next load's answer.
            if (i <= 3 || (i >= 118 && i <= 125) || (i >= 148 && i <= 155) || (i >= 178 && i <= 185)) events.push_back(micros);
            if (i == 2 && services.overlays.ShowingFullScreenAd()) ++shows;
        }
        if (shows == before) {
            state.SkipWithError("the tap showed no advertisement");
            return;
        }
    }
    auto report = [&](std::vector<double>& micros, const std::string& prefix) {
        std::sort(micros.begin(), micros.end());
        state.counters[prefix + "median_us"] = micros[micros.size() / 2];
        state.counters[prefix + "p99_us"] = micros[micros.size() * 99 / 100];
        state.counters[prefix + "max_us"] = micros.back();
    };
    state.counters["shows"] = shows;
    report(all, "");
    report(events, "event_");
    report(cpu, "cpu_");
}

} // namespace

BENCHMARK(RewardedAdShownAndClosed)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
