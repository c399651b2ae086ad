#include "App/Application.h"

#include "Platform/Backend/Sdl/SdlPaths.h"
#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Clock.h"
#include "Scene/GameScene.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>

#ifndef TANDOREL_INSTALLED_CONTENT
#define TANDOREL_INSTALLED_CONTENT "Content"
#endif

namespace Tandorel::App {

namespace {

constexpr int FramesPerSecond = 60;
const Platform::TimeSpan FrameTime(Platform::TimeSpan::TicksPerSecond / FramesPerSecond);

int Fail(const std::string& message)
{
    std::fprintf(stderr, "tandorel: %s\n", message.c_str());
    return 1;
}

std::string DataFolder(const Options& options)
{
    if (!options.dataDir.empty()) return options.dataDir;
    return Platform::Sdl::PreferencePath("Tandorel", "Tandorel");
}

} // namespace

int Run(const Options& options)
{
    std::string dataFolder = DataFolder(options);
    if (dataFolder.empty()) return Fail("cannot find a folder for the player's data; give one with --data-dir DIR");
    std::string error;
    auto store = Platform::PreferenceStore::Open((std::filesystem::path(dataFolder) / "preferences.sqlite").string(), error);
    if (!store) return Fail(error);
    std::filesystem::path contentFolder = options.contentDir.empty() ? TANDOREL_INSTALLED_CONTENT : options.contentDir;
    if (!std::filesystem::is_directory(contentFolder))
        return Fail("the content folder " + contentFolder.string() + " does not exist");
    Platform::Resources resources(contentFolder);

    Platform::SystemClock systemClock;
    Platform::ManualClock virtualClock(systemClock.UtcNow(), systemClock.Zone().OffsetAtUtc(systemClock.UtcNow().Ticks()));
    Platform::Clock& clock = options.virtualTime ? static_cast<Platform::Clock&>(virtualClock) : systemClock;

    Platform::Clock::Scope clockScope(clock);
    Platform::PreferenceStore::Scope storeScope(*store);
    Platform::Resources::Scope resourcesScope(resources);

    try {
        Platform::Scene scene(clock);
        BuildGameScene(scene);

        const auto limit = options.runFor ? Platform::TimeSpan::FromSecondsF(*options.runFor) : Platform::TimeSpan();
        Platform::TimeSpan elapsed;
        auto nextFrame = std::chrono::steady_clock::now();
        int64_t previousTicks = clock.SteadyTicks();
        while (!options.runFor || elapsed < limit) {
            if (options.virtualTime) {
                virtualClock.Advance(FrameTime);
            } else {
                nextFrame += std::chrono::microseconds(1'000'000 / FramesPerSecond);
                std::this_thread::sleep_until(nextFrame);
            }
            int64_t now = clock.SteadyTicks();
            Platform::TimeSpan frame(now - previousTicks);
            previousTicks = now;
            elapsed += frame;
            scene.Step(static_cast<float>(frame.TotalSeconds()));
        }
    } catch (const Platform::FatalError& e) {
        return Fail(e.what());
    }
    return 0;
}

} // namespace Tandorel::App
