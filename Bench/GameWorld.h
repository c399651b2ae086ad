#pragma once

// What the benchmarks of the game scene share: the whole game scene on a headless screen or
// drawn by the software renderer into an offscreen window, on a manual clock, with the shipped
// content, the application's information, the desktop's outside services (the terms of the
// first run accepted) and a preference store of its own; and the figures they report.

#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Backend/Sdl/SdlScreen.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Services/AppInfo.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Canvas.h"
#include "Scene/GameScene.h"
#include "Scripts/GameController.h"

#include "BenchServices.h"
#include "ContentFolder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace Bench {

inline double MicrosSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// The median and the 95th percentile of the timed samples, as counters of the benchmark.
inline void ReportPercentiles(benchmark::State& state, std::vector<double>& micros)
{
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p95_us"] = micros[micros.size() * 95 / 100];
}

enum class Drawing { Headless, SoftwareRenderer };
// In memory, or a WAL database on disk as the game keeps it.
enum class Store { InMemory, OnDisk };

// Stored texts (key, text) the store holds before the scene is built, as a returning player's.
using StoredTexts = std::vector<std::pair<std::string, std::string>>;

// The game scene with its clock, random numbers, store, content, text shaper, application
// information and outside services (answering as `answers` says) installed for as long as the
// world lives (the scene goes first), its first frames drawn and the terms of the first run
// accepted. What it writes (the store on disk) goes to a folder of its own, removed at the end.
// Check Ready() before use; Fault() says what failed.
class GameWorld {
public:
    explicit GameWorld(Drawing drawing, Store kind = Store::InMemory,
                       Platform::Local::LocalServicesConfig answers = RefusingAds(), const StoredTexts& stored = {})
        : folder(std::filesystem::temp_directory_path() / ("tandorel-bench-" + std::to_string(getpid()) + "-" + std::to_string(++made)))
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        fonts = Platform::Sdl::Fonts::Create(error);
        if (!fonts) return;
        store = Platform::PreferenceStore::Open(kind == Store::OnDisk ? (folder / "preferences.sqlite").string() : std::string(":memory:"), error);
        if (!store) return;
        for (const auto& [key, text] : stored) store->SetString(key, text);
        if (drawing == Drawing::SoftwareRenderer) {
            Platform::Sdl::WindowOptions options;
            options.offscreen = true;
            options.contentFolder = ContentFolder();
            screen = Platform::Sdl::OpenWindow(options, *fonts, error);
        } else {
            screen = std::make_unique<Platform::Headless::HeadlessScreen>();
        }
        if (!screen) return;
        scopes.emplace(*this);
        services.emplace(answers);
        scene = std::make_unique<Platform::Scene>(clock);
        canvas = std::make_unique<Platform::UI::Canvas>(*scene, *screen);
        Tandorel::BuildGameScene(*scene);
        Frame();
        Frame();
        BenchServices::AcceptTerms(*scene);
        controller = scene->Root().GetComponentsInChildren<Tandorel::GameController>(true).front();
    }
    ~GameWorld()
    {
        canvas.reset();
        scene.reset();
        services.reset();
        scopes.reset();
        screen.reset();
        store.reset();
        std::filesystem::remove_all(folder);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    bool Ready() const { return controller != nullptr; }
    const char* Fault() const { return error.empty() ? "the game scene was not made" : error.c_str(); }
    BenchServices& Services() { return *services; }

    // Deals a board with onboarding done and lets the screen settle; false when none was dealt.
    bool StartGame(Tandorel::Languages language, const std::string& category, Tandorel::Difficulties difficulty)
    {
        controller->StartGame(language, category, difficulty);
        controller->FinishOnboarding();
        if (controller->onboardingStart) controller->onboardingStart->SetActive(false);
        for (int i = 0; i < 10; ++i) Frame();
        return controller->CurrentBoard() != nullptr;
    }

    // One frame of 1/60 s: input, frame callbacks, layout, drawing and present.
    void Frame()
    {
        clock.Advance(Platform::TimeSpan(Platform::TimeSpan::TicksPerSecond / 60));
        canvas->PumpEvents();
        scene->Step(1.0f / 60.0f);
        screen->Present();
    }

    std::string error;
    std::filesystem::path folder;
    std::unique_ptr<Platform::Sdl::Fonts> fonts;
    std::unique_ptr<Platform::PreferenceStore> store;
    std::unique_ptr<Platform::UI::Screen> screen;
    Platform::ManualClock clock;
    Platform::SeededRandom random {1};
    Platform::Resources resources {ContentFolder()};
    Platform::LocalAppInfo info {"bench"};
    std::unique_ptr<Platform::Scene> scene;
    std::unique_ptr<Platform::UI::Canvas> canvas;
    Tandorel::GameController* controller = nullptr;

private:
    struct Scopes {
        Platform::Clock::Scope clock;
        Platform::Random::Scope random;
        Platform::PreferenceStore::Scope store;
        Platform::Resources::Scope resources;
        Platform::Text::TextShaper::Scope shaper;
        Platform::AppInfo::Scope info;
        explicit Scopes(GameWorld& w)
            : clock(w.clock), random(w.random), store(*w.store), resources(w.resources), shaper(w.fonts->Shaper()), info(w.info)
        {
        }
    };
    inline static int made = 0;
    std::optional<Scopes> scopes;
    std::optional<BenchServices> services;
};

} // namespace Bench
