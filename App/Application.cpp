#include "App/Application.h"

#include "App/InputScript.h"
#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Backend/Sdl/SdlFonts.h"
#include "Platform/Backend/Sdl/SdlPaths.h"
#include "Platform/Backend/Sdl/SdlScreen.h"
#include "Platform/Backend/Sdl/SdlUrlOpener.h"
#include "Platform/Log/FatalError.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Services/AppInfo.h"
#include "Platform/Services/Local/LocalServices.h"
#include "Platform/Random/Random.h"
#include "Platform/Services/UrlOpener.h"
#include "Platform/Storage/FolderLock.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Canvas.h"
#include "Platform/Scene/LinkTable.h"
#include "Platform/UI/SceneDump.h"
#include "Platform/UI/WidgetLinks.h"
#include "Platform/UI/Screen.h"
#include "Scene/BuilderLinks.h"
#include "Scene/GameScene.h"
#include "Scene/Services/ServiceOverlays.h"
#include "Scene/Services/WordCreative.h"
#include "Scripts/Services/AdsHelper.h"
#include "Scripts/Services/ServiceSettings.h"
#include "Scripts/SceneLinks.h"

#include <chrono>
#include <csignal>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>
#include <variant>

#ifndef TANDOREL_INSTALLED_CONTENT
#define TANDOREL_INSTALLED_CONTENT "Content"
#endif
#ifndef TANDOREL_VERSION
#error "the build gives the version the game shows (TANDOREL_VERSION)"
#endif

namespace Tandorel::App {

namespace {

constexpr int FramesPerSecond = 60;
const Platform::TimeSpan FrameTime(Platform::TimeSpan::TicksPerSecond / FramesPerSecond);

// Set by SIGTERM and SIGINT: the run ends after the frame in progress, as a clean quit.
volatile std::sig_atomic_t quitSignal = 0;

void OnQuitSignal(int) { quitSignal = 1; }

// A second signal of the same kind ends the process at once (the handlers reset themselves).
void CatchQuitSignals()
{
    quitSignal = 0;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    action.sa_flags = SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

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

// The screen the run shows on: a window when one is wanted (drawn offscreen with the dummy
// driver when there is no display, or for the screenshot of a headless run), else nothing.
std::unique_ptr<Platform::UI::Screen> OpenScreen(const Options& options, const std::filesystem::path& content,
                                                 Platform::Sdl::Fonts& fonts, std::string& error)
{
    bool drawing = !options.headless || !options.screenshotFile.empty();
    if (!drawing) return std::make_unique<Platform::Headless::HeadlessScreen>();
    Platform::Sdl::WindowOptions window;
    window.offscreen = options.headless || !Platform::Sdl::HasDisplay();
    window.vsync = !options.virtualTime;
    window.contentFolder = content;
    if (window.offscreen && !options.headless) Platform::Log::Info("No display: the game draws offscreen");
    return Platform::Sdl::OpenWindow(window, fonts, error);
}

// "Input: down at 668,1191 on Root/MainMenu/.../Japanese" (canvas units), for --input runs.
std::string DescribeInput(const Platform::Input::PointerInput& input, const Platform::SceneObject* hit)
{
    const char* action = input.action == Platform::Input::PointerAction::Down ? "down"
                         : input.action == Platform::Input::PointerAction::Up ? "up"
                         : input.action == Platform::Input::PointerAction::Move ? "move"
                                                                                : "cancel";
    std::string text = std::string("Input: ") + action + " at " + std::to_string(std::lround(input.position.x)) + "," +
                       std::to_string(std::lround(input.position.y));
    if (input.pointerId != Platform::Input::MousePointer) text += " (finger " + std::to_string(input.pointerId) + ")";
    return text + " on " + (hit ? hit->Path() : std::string("nothing"));
}

// "Input: text \"Bob\" to Root/.../NickNameField" for the typed text and keys of --input runs.
std::string DescribeKeyboardInput(const Platform::Input::InputEvent& event, const Platform::Component* focus)
{
    std::string text = "Input: ";
    if (const auto* typed = std::get_if<Platform::Input::TypedText>(&event))
        text += "text \"" + typed->text + "\"";
    else if (const auto* composing = std::get_if<Platform::Input::CompositionText>(&event))
        text += "composition \"" + composing->text + "\"";
    else if (const auto* key = std::get_if<Platform::Input::KeyInput>(&event))
        text += "key " + std::string(KeyName(key->key)) + (key->shift ? " with shift" : "");
    return text + " to " + (focus ? focus->Object().Path() : std::string("nothing focused"));
}

bool WriteSceneDump(const Platform::Scene& scene, const std::string& file, std::string& error)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    Platform::LinkTable links;
    Platform::UI::AddWidgetLinks(links);
    AddGameLinks(links);
    AddBuilderLinks(links);
    if (out) out << Platform::UI::DumpScene(scene.Root(), &links).dump(1) << "\n";
    if (!out) {
        error = "cannot write the scene dump " + file;
        return false;
    }
    return true;
}

} // namespace

int Run(const Options& options)
{
    std::string error;
    Platform::Local::LocalServicesConfig servicesConfig;
    if (!options.servicesFile.empty()) {
        auto config = Platform::Local::ReadLocalServicesConfig(options.servicesFile, error);
        if (!config) return Fail(error);
        servicesConfig = *config;
    }
    // Fonts first: the font files are looked up on a thread of their own while the store
    // opens and the scene is built. Text is measured with the same fonts with a window and
    // without, so layout is the same.
    auto fonts = Platform::Sdl::Fonts::Create(error);
    if (!fonts) return Fail(error);
    std::string dataFolder = DataFolder(options);
    if (dataFolder.empty()) return Fail("cannot find a folder for the player's data; give one with --data-dir DIR");
    // One game per data folder: a second copy would write over the first one's records.
    auto folderLock = Platform::FolderLock::Acquire(dataFolder, error);
    if (!folderLock) return Fail(error);
    auto store = Platform::PreferenceStore::Open((std::filesystem::path(dataFolder) / "preferences.sqlite").string(), error);
    if (!store) return Fail(error);
    std::filesystem::path contentFolder = options.contentDir.empty() ? TANDOREL_INSTALLED_CONTENT : options.contentDir;
    if (!std::filesystem::is_directory(contentFolder))
        return Fail("the content folder " + contentFolder.string() + " does not exist");
    Platform::Resources resources(contentFolder);

    Platform::SystemClock systemClock;
    Platform::ManualClock virtualClock(systemClock.UtcNow(), systemClock.Zone().OffsetAtUtc(systemClock.UtcNow().Ticks()));
    Platform::Clock& clock = options.virtualTime ? static_cast<Platform::Clock&>(virtualClock) : systemClock;

    std::vector<TimedInput> inputs;
    if (!options.inputFile.empty()) {
        auto script = ReadInputScript(options.inputFile, error);
        if (!script) return Fail(error);
        inputs = std::move(*script);
    }
    auto screen = OpenScreen(options, contentFolder, *fonts, error);
    if (!screen) return Fail(error);
    // After the window is open, so these handlers stand in for the backend's own.
    CatchQuitSignals();

    Platform::Clock::Scope clockScope(clock);
    // Every run draws differently, as a player expects.
    Platform::SeededRandom random(std::random_device {}());
    Platform::Random::Scope randomScope(random);
    Platform::PreferenceStore::Scope storeScope(*store);
    Platform::Resources::Scope resourcesScope(resources);
    Platform::Text::TextShaper::Scope shaperScope(fonts->Shaper());
    // Links open with the desktop's handler only from a window on a display; any other run
    // writes them to the log.
    Platform::Sdl::SdlUrlOpener desktopLinks;
    Platform::LoggingUrlOpener loggedLinks;
    const bool opensLinks = !options.headless && Platform::Sdl::HasDisplay();
    Platform::UrlOpener::Scope linksScope(opensLinks ? static_cast<Platform::UrlOpener&>(desktopLinks) : loggedLinks);
    Platform::LocalAppInfo appInfo(TANDOREL_VERSION);
    Platform::AppInfo::Scope appInfoScope(appInfo);

    // The outside services of the desktop; they outlive the scene they draw in.
    ServiceOverlays overlays;
    Platform::Local::LocalServices services(servicesConfig, overlays,
                                            {"Tandorel", std::filesystem::path(dataFolder) / Platform::Local::LocalAnalytics::FileName,
                                             ServiceSettings::ProjectPage(),
                                             [](const std::string& link) { Platform::UrlOpener::Current().Open(link); }});
    AdsHelper ads;
    AdsHelper::Scope adsScope(ads);

    int exitCode = 0;
    try {
        Platform::Scene scene(clock);
        Platform::UI::Canvas canvas(scene, *screen);
        if (!inputs.empty())
            canvas.Router().OnPointerInput = [](const Platform::Input::PointerInput& input, Platform::SceneObject* hit) {
                Platform::Log::Info(DescribeInput(input, hit));
            };
        // What start-up writes (the leaderboard stamped anew, a first run's records) goes to the
        // disk right after the first frame, so that frame never waits for the disk.
        store->HoldWrites();
        BuildGameScene(scene);
        overlays.SetCreativeSource(WordOfTheGame(scene));

        const auto limit = options.runFor ? Platform::TimeSpan::FromSecondsF(*options.runFor) : Platform::TimeSpan();
        // A screenshot or a dump needs a frame even of a zero-second run.
        const bool needsFrame = !options.screenshotFile.empty() || !options.dumpSceneFile.empty();
        // A virtual-time run without a window to watch draws only the frame it keeps.
        const bool drawLastOnly = options.virtualTime && options.headless;
        size_t nextInput = 0;
        Platform::TimeSpan elapsed;
        auto nextFrame = std::chrono::steady_clock::now();
        int64_t previousTicks = clock.SteadyTicks();
        bool first = true;
        while (!options.runFor || elapsed < limit || (first && needsFrame)) {
            if (options.virtualTime) {
                virtualClock.Advance(FrameTime);
            } else {
                nextFrame += std::chrono::microseconds(1'000'000 / FramesPerSecond);
                auto now = std::chrono::steady_clock::now();
                // After a long frame, start pacing afresh instead of rushing to catch up.
                if (nextFrame + std::chrono::milliseconds(50) < now) nextFrame = now;
                std::this_thread::sleep_until(nextFrame);
            }
            int64_t now = clock.SteadyTicks();
            Platform::TimeSpan frame(now - previousTicks);
            previousTicks = now;
            elapsed += frame;
            for (; nextInput < inputs.size() && inputs[nextInput].time <= elapsed.TotalSeconds(); ++nextInput) {
                const auto& event = inputs[nextInput].event;
                // Pointer events are logged with what they reach, as they are delivered.
                if (!std::holds_alternative<Platform::Input::PointerInput>(event))
                    Platform::Log::Info(DescribeKeyboardInput(event, canvas.Router().Focus()));
                canvas.Router().Enqueue(event);
            }
            bool last = !canvas.PumpEvents() || (options.runFor && elapsed >= limit) || quitSignal;
            canvas.DrawEnabled = !drawLastOnly || last;
            scene.Step(static_cast<float>(frame.TotalSeconds()));
            if (last) {
                if (!options.screenshotFile.empty() && !screen->SaveScreenshot(options.screenshotFile, error)) exitCode = Fail(error);
                else if (!options.dumpSceneFile.empty() && !WriteSceneDump(scene, options.dumpSceneFile, error)) exitCode = Fail(error);
            }
            screen->Present();
            if (first) {
                first = false;
                store->ReleaseWrites();
            }
            if (last) break;
        }
        // Every clean end (the window closed, --run-for over, SIGTERM or SIGINT) keeps the
        // player's last seconds.
        if (quitSignal) Platform::Log::Info("Quit signal: the game closes cleanly");
        store->ReleaseWrites(); // a run of no frame at all
        scene.SendApplicationQuit();
    } catch (const Platform::FatalError& e) {
        return Fail(e.what());
    }
    return exitCode;
}

} // namespace Tandorel::App
