// The main menu's screens with a well-used record: 20 history entries, words found and games
// finished in all 16 languages, statistics for all 24 library levels, the level being worked on
// far down the ladder.
//   build/release/Bench/bench_menuscreens   (TANDOREL_CONTENT_DIR names the content folder of a
//   build outside the source tree)
//
// OpenScreen/tab: showing a tab's screen, its rebuild from the records and one layout pass of the
// whole scene, with the real fonts (text shaped at its first showing, then cached; the first
// showing's own time is `first_ms`).
// MenuFrame/screen/mode: one frame of the statistics screen while its rows count up and its bars
// grow (screen 2), or of the library while its list scrolls to the active level (screen 1); the
// screen is shown anew every 60 frames so the motion never ends. mode 0 is headless (input,
// frame callbacks, tweens, layout), mode 1 draws with the software renderer into an offscreen
// window and presents.
// BuildScreens: what the library, statistics, history and settings screens add to start-up: their
// builders run into a hidden part of the scene, as the game's start-up runs them (nothing of them
// is laid out or drawn before a tab shows it).
// TabSwitching: 1,000 tab clicks round the bar, a frame after each; the scene's objects and the
// process's resident memory before and after.

#include "GameWorld.h"

#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Menus/HistoryScreenBuilder.h"
#include "Scene/Menus/LibraryScreenBuilder.h"
#include "Scene/Menus/MenuScreen.h"
#include "Scene/Menus/SettingsScreenBuilder.h"
#include "Scene/Menus/StatsScreenBuilder.h"
#include "Scripts/GameController.h"
#include "Scripts/Navigation/NavigationButton.h"
#include "Scripts/Navigation/NavigationController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

const char* const LanguageNames[] = {"English", "Spanish", "German",   "French",  "Italian", "Portuguese", "Ukrainian", "Russian",
                                     "Czech",   "Polish",  "Japanese", "Turkish", "Hindi",   "Korean",     "Indonesian", "Dutch"};

std::string HistoryRecord()
{
    std::string entries;
    for (int i = 0; i < 20; ++i) {
        if (i) entries += ",";
        entries += R"({"Time":"00:0)" + std::to_string(2 + i % 8) + R"(:17","Difficulty":)" + std::to_string(i % 3) +
                   R"(,"Date":"2025-03-)" + std::to_string(10 + i % 18) + R"(T10:15:30+01:00","FinalWord":"WORD)" +
                   std::to_string(i) + "\"}";
    }
    std::string games;
    for (int i = 0; i < 16; ++i) {
        if (i) games += ",";
        games += "\"" + std::string(LanguageNames[i]) + R"(":{"Games":{"Easy":)" + std::to_string(3 + i) + R"(,"Medium":)" +
                 std::to_string(i % 5) + R"(,"Hard":)" + std::to_string(i % 3) + "}}";
    }
    std::string library;
    for (int i = 0; i < 24; ++i) {
        if (i) library += ",";
        library += R"({"Easy":{"Games":4,"TotalTime":"00:20:00","MinTime":"00:03:10","Words":40},)"
                   R"("Hard":{"Games":1,"TotalTime":"00:12:30","MinTime":"00:12:30","Words":20}})";
    }
    return R"({"WordsCount":5000,"PersonalBests":{"Easy":{"Time":"00:01:40","Difficulty":0,"Date":"2025-03-01T10:00:00+01:00",)"
           R"("FinalWord":"CAT"}},"HistoryEntries":[)" + entries + R"(],"LanguageEntries":{)" + games + R"(},"LibraryData":[)" +
           library + "]}";
}

std::string UserRecord(int extraWords)
{
    std::string counters;
    for (int i = 0; i < 16; ++i) {
        if (i) counters += ",";
        counters += "\"" + std::string(LanguageNames[i]) + R"(":{"CategoryCounters":{"Mixed":)" + std::to_string(20 + 7 * i + extraWords) +
                    R"(,"Animals":)" + std::to_string(5 + i + extraWords / 4) + "}}";
    }
    return R"({"NickName":"Ana","IsOnboardingFinished":true,"UniqueWordsCounters":{)" + counters + "}}";
}

int CountObjects(const Platform::SceneObject& object)
{
    int n = 1;
    for (int i = 0; i < object.ChildCount(); ++i) n += CountObjects(object.Child(i));
    return n;
}

long ResidentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The game scene on the stored records above, drawn into an offscreen window or not drawn.
struct Menu {
    explicit Menu(bool drawn)
        : world(drawn ? Bench::Drawing::SoftwareRenderer : Bench::Drawing::Headless, Bench::Store::InMemory, Bench::RefusingAds(),
                {{"history", HistoryRecord()}, {"userData", UserRecord(0)}})
    {
        if (!world.Ready()) {
            failure = world.Fault();
            return;
        }
        scene = world.scene.get();
        world.canvas->DrawEnabled = drawn;
        for (auto* bar : scene->Root().GetComponentsInChildren<Tandorel::NavigationController>(true)) tabs = bar;
        for (int i = 0; i < 30; ++i) Frame();
    }

    void Frame()
    {
        world.clock.Advance(Platform::TimeSpan::FromMilliseconds(16));
        world.canvas->PumpEvents();
        scene->Step(0.016f);
        world.screen->Present();
    }
    void Tab(size_t index) { tabs->navigationButtons.at(index)->button->Click(); }
    Tandorel::GameController& Controller() { return *world.controller; }

    Bench::GameWorld world;
    std::string failure;
    Platform::Scene* scene = nullptr;
    Tandorel::NavigationController* tabs = nullptr;
};

double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// state.range(0): the tab (1 library, 2 statistics, 3 history, 5 settings).
void OpenScreen(benchmark::State& state)
{
    Menu menu(false);
    if (!menu.failure.empty()) {
        state.SkipWithError(menu.failure.c_str());
        return;
    }
    const auto tab = static_cast<size_t>(state.range(0));
    auto open = [&] {
        auto start = std::chrono::steady_clock::now();
        menu.Tab(tab);
        Platform::UI::LayoutRebuilder::UpdateAll(menu.scene->Root());
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    state.counters["first_ms"] = open();
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        menu.Tab(0);
        for (int i = 0; i < 3; ++i) menu.Frame();
        state.ResumeTiming();
        times.push_back(open());
    }
    state.counters["median_ms"] = Median(times);
}

// state.range(0): the screen's tab (1 library, 2 statistics); state.range(1): 0 headless, 1 drawn.
void MenuFrame(benchmark::State& state)
{
    Menu menu(state.range(1) != 0);
    if (!menu.failure.empty()) {
        state.SkipWithError(menu.failure.c_str());
        return;
    }
    const auto tab = static_cast<size_t>(state.range(0));
    menu.Tab(tab);
    int frame = 0, extra = 0;
    std::vector<double> times;
    for (auto _ : state) {
        if (++frame % 60 == 0) {
            // Shown anew with more words found, so the rows count up again (statistics), or with
            // the list back at its top, so it scrolls again (library).
            if (tab == 2) {
                extra += 40;
                auto& languages = menu.Controller().UserData()->UniqueWordsCounters.emplace();
                for (int i = 0; i < 16; ++i)
                    languages[static_cast<Tandorel::Languages>(i)].CategoryCounters.emplace()["Mixed"] = 20 + 7 * i + extra;
            }
            for (auto* content : menu.scene->Root().GetComponentsInChildren<Platform::UI::RectTransform>(true))
                if (content->Object().Name() == "Content" && content->Object().ActiveInHierarchy()) content->AnchoredPosition.y = 0;
            menu.Tab(0);
            menu.Tab(tab);
        }
        auto start = std::chrono::steady_clock::now();
        menu.Frame();
        times.push_back(Bench::MicrosSince(start));
    }
    Bench::ReportPercentiles(state, times);
}

void BuildScreens(benchmark::State& state)
{
    Menu menu(false);
    if (!menu.failure.empty()) {
        state.SkipWithError(menu.failure.c_str());
        return;
    }
    auto& controller = menu.Controller();
    for (auto _ : state) {
        auto& screens = menu.scene->Root().CreateChild("BenchScreens");
        screens.SetActive(false);
        auto& popups = screens.CreateChild("Popups");
        Tandorel::BuildLibraryScreen(Tandorel::BuildMenuScreen(screens, "Library", "Library", ""), popups, controller);
        Tandorel::BuildStatsScreen(Tandorel::BuildMenuScreen(screens, "Stats", "Statistics", ""), popups, controller);
        Tandorel::BuildHistoryScreen(Tandorel::BuildMenuScreen(screens, "History", "History", ""), controller);
        Tandorel::BuildSettingsScreen(Tandorel::BuildMenuScreen(screens, "Settings", "Settings", ""), popups, controller);
        state.PauseTiming();
        state.counters["objects"] = CountObjects(screens);
        screens.DestroyNow();
        menu.Frame();
        state.ResumeTiming();
    }
}

void TabSwitching(benchmark::State& state)
{
    Menu menu(false);
    if (!menu.failure.empty()) {
        state.SkipWithError(menu.failure.c_str());
        return;
    }
    // One round first, so every screen has been built and shaped once.
    for (size_t t = 0; t < 6; ++t) {
        menu.Tab(t);
        menu.Frame();
    }
    menu.Tab(0);
    for (int i = 0; i < 120; ++i) menu.Frame();
    const int objectsBefore = CountObjects(menu.scene->Root());
    const long residentBefore = ResidentKilobytes();
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            menu.Tab(static_cast<size_t>(i % 6));
            menu.Frame();
        }
    }
    menu.Tab(0);
    for (int i = 0; i < 120; ++i) menu.Frame();
    state.counters["objects_before"] = objectsBefore;
    state.counters["objects_after"] = CountObjects(menu.scene->Root());
    state.counters["resident_kB_before"] = static_cast<double>(residentBefore);
    state.counters["resident_kB_after"] = static_cast<double>(ResidentKilobytes());
}

} // namespace

BENCHMARK(OpenScreen)->Unit(benchmark::kMillisecond)->ArgName("tab")->Arg(1)->Arg(2)->Arg(3)->Arg(5)->Iterations(50);
BENCHMARK(MenuFrame)->Unit(benchmark::kMicrosecond)->ArgNames({"tab", "mode"})->Args({2, 0})->Args({2, 1})->Args({1, 0})->Args({1, 1})->Iterations(600);
BENCHMARK(BuildScreens)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(TabSwitching)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
