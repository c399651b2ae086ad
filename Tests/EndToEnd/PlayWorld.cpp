/*
 * Runs the whole game without a window for the end-to-end tests. Start builds services, ads, scene
 * and canvas on the store and Stop takes them down in reverse; Restart does both, while clock,
 * store and overlays live on. Input is only queued for the canvas router, and Frame, which
 * advances the manual clock and steps the scene, lets it take effect. Taps, drags and swipes are
 * built from these two, with positions looked up in the scene by path suffix. Looking up an object
 * gives null when it is missing, while the helpers that need one throw.
 */
#include "Tests/EndToEnd/PlayWorld.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/GameScene.h"
#include "Scene/Services/WordCreative.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Board/BoardData.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/GameController.h"
#include "Scripts/UniqueWords/UniqueWordCounterManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace EndToEnd {

using Platform::Input::PointerAction;

// The clock, random, resources, shaper and app info scopes are members, so they are in place
// before this body. The store can fail to open, so its scope is made here, and it must exist
// before Start, which loads from the store.
PlayWorld::PlayWorld(FirstRun firstRun) : firstRun(firstRun), resources(std::string(TANDOREL_SOURCE_DIR) + "/Content")
{
    std::string error;
    store = Platform::PreferenceStore::Open(":memory:", error);
    if (!store) throw std::runtime_error(error);
    storeScope = std::make_unique<Platform::PreferenceStore::Scope>(*store);
    Start();
}

PlayWorld::~PlayWorld()
{
    // The counter manager is a singleton that outlives this world; without the reset the next test
    // would begin with this one's words. Stop comes first so that no scene is left that could fill
    // it again.
    Stop();
    Tandorel::UniqueWordCounterManager::Instance().ResetForTests();
}

Platform::Local::LocalServicesConfig PlayWorld::CooperativeServices()
{
    Platform::Local::LocalServicesConfig config;
    config.notifications = Platform::Local::PermissionOutcome::Granted;
    config.review = Platform::Local::ReviewOutcome::Ok;
    return config;
}

void PlayWorld::Start()
{
    // A new run loads the words found per language from the store again, and has services of
    // its own.
    Tandorel::UniqueWordCounterManager::Instance().ResetForTests();
    // Made from `servicesConfig` at every start, so a test can change the answers and call Restart
    // to get them. Opened links are collected across restarts.
    services = std::make_unique<Platform::Local::LocalServices>(
        servicesConfig, overlays,
        Platform::Local::LocalServicesSettings {"Tandorel", data.Path() / "analytics.jsonl", "https://project.example/",
                                                [this](const std::string& link) { openedLinks.push_back(link); }});
    ads = std::make_unique<Tandorel::AdsHelper>("banner-unit", "rewarded-unit", "interstitial-unit");
    adsScope = std::make_unique<Tandorel::AdsHelper::Scope>(*ads);
    scene = std::make_unique<Platform::Scene>(clock);
    canvas = std::make_unique<Platform::UI::Canvas>(*scene, screen);
    Tandorel::BuildGameScene(*scene);
    // The overlays outlive the scene, so each start has to hand them a source that belongs to the
    // new one.
    overlays.SetCreativeSource(Tandorel::WordOfTheGame(*scene));
    Frame();
    if (firstRun == FirstRun::Answered) AnswerFirstRunDialogs();
}

void PlayWorld::Stop()
{
    // The canvas was made on the scene and goes before it; the scene goes while the ads and
    // services its objects may use still exist.
    canvas.reset();
    scene.reset();
    adsScope.reset();
    ads.reset();
    services.reset();
}

void PlayWorld::Restart()
{
    Stop();
    Start();
}

void PlayWorld::Frame()
{
    // The clock moves first, so the step already sees the new time. Ticks are whole numbers, so a
    // frame may be a fraction of a tick short of 1/60 s.
    clock.Advance(Platform::TimeSpan(Platform::TimeSpan::TicksPerSecond / 60));
    scene->Step(1.0f / 60.0f);
}

void PlayWorld::RunFor(double seconds)
{
    // Runs whole frames, so it ends at the asked time or less than a frame past it; zero or less
    // runs none.
    auto end = clock.SteadyTicks() + Platform::TimeSpan::FromSecondsF(seconds).Ticks();
    while (clock.SteadyTicks() < end) Frame();
}

// Needs a game with at least one placement. An ASSERT in here ends only this method: the calling
// test goes on unless it checks for a fatal failure.
void PlayWorld::FinishGameAt(double seconds)
{
    auto& game = *Controller().UserData()->LastGame;
    const auto placements = Controller().Data()->Placements;
    for (size_t i = 0; i + 1 < placements.size(); ++i) {
        RunFor(0.35);
        DragWord(placements[i]);
    }
    const Platform::TimeSpan target = Platform::TimeSpan::FromSecondsF(seconds);
    // Leaves room for the half second kept back below; a game already too far on cannot be brought
    // to an exact time.
    ASSERT_LT(game.Duration, target - Platform::TimeSpan::FromSeconds(1));
    RunFor((target - game.Duration).TotalSeconds() - 0.5);
    const Platform::TimeSpan frame(Platform::TimeSpan::TicksPerSecond / 60);
    // Frames alone would not land on the target. With a target of 60 s the run stops near 59.5;
    // this adds the rest less one frame, and Frame adds that one. The scene sees both as one step,
    // short enough not to be left out like a long gap.
    clock.Advance(target - game.Duration - frame);
    Frame();
    ASSERT_EQ(game.Duration, target);
    // The last drag and the wait before it take frames of their own, which would push the duration
    // past the target.
    Controller().PauseGame();
    RunFor(0.35);
    DragWord(placements.back());
    ASSERT_TRUE(game.IsFinished);
    ASSERT_EQ(game.Duration, target);
}

Platform::SceneObject* PlayWorld::Find(const std::string& pathSuffix) const
{
    // Inactive objects are searched too, so a test can find a closed popup and check that it is
    // closed. Objects without a RectTransform are not found.
    for (auto* rect : scene->Root().GetComponentsInChildren<Platform::UI::RectTransform>(true)) {
        std::string path = rect->Object().Path();
        // Matches whole path segments: "Card/Title" fits "LevelPopup/Card/Title" but not
        // "LevelPopup/BigCard/Title". When several objects fit, the first in the scene's order is
        // returned, so a short suffix may need its parent's name.
        if (path.size() >= pathSuffix.size() && path.compare(path.size() - pathSuffix.size(), pathSuffix.size(), pathSuffix) == 0
            && (path.size() == pathSuffix.size() || path[path.size() - pathSuffix.size() - 1] == '/'))
            return &rect->Object();
    }
    return nullptr;
}

Tandorel::GameController& PlayWorld::Controller() const
{
    auto found = scene->Root().GetComponentsInChildren<Tandorel::GameController>(true);
    if (found.empty()) throw std::logic_error("no game controller in the scene");
    return *found.front();
}

Tandorel::BoardController& PlayWorld::Board() const
{
    auto* board = Controller().CurrentBoard();
    if (!board) throw std::logic_error("no board is shown");
    return *board;
}

Tandorel::CellController& PlayWorld::Cell(int row, int column) const
{
    auto* cell = Board().CellAt(row, column);
    if (!cell) throw std::logic_error("no cell at " + std::to_string(row) + "," + std::to_string(column));
    return *cell;
}

Platform::UI::Rect PlayWorld::RectOf(const std::string& pathSuffix) const
{
    auto* object = Find(pathSuffix);
    if (!object) throw std::logic_error("nothing at " + pathSuffix);
    return object->GetComponent<Platform::UI::RectTransform>()->WorldRect();
}

Platform::Vec2 PlayWorld::CanvasCentreOf(const Platform::SceneObject& object) const
{
    auto* rect = object.GetComponent<Platform::UI::RectTransform>();
    if (!rect) throw std::logic_error(object.Path() + " has no rectangle");
    auto centre = rect->WorldRect().Center();
    // World y runs upwards and pointer y downwards, so it is turned over at the reference height:
    // at a height of 1000, a centre at 700 would become 300.
    return {centre.x, Platform::UI::ReferenceResolution.y - centre.y};
}

void PlayWorld::Pointer(PointerAction action, Platform::Vec2 at)
{
    canvas->Router().Enqueue(Platform::Input::PointerInput {action, Platform::Input::MousePointer, at});
}

void PlayWorld::TapAt(Platform::Vec2 at)
{
    // Press and release get a frame each, so the game sees them as two events in time; a tap
    // therefore costs two frames of the clock.
    Pointer(PointerAction::Move, at);
    Pointer(PointerAction::Down, at);
    Frame();
    Pointer(PointerAction::Up, at);
    Frame();
}

void PlayWorld::TapObject(const std::string& pathSuffix)
{
    auto* object = Find(pathSuffix);
    if (!object) throw std::logic_error("nothing at " + pathSuffix);
    // Aims at a place and not at the object: the routing decides what reacts there, and an
    // inactive object does not make this throw.
    TapAt(CanvasCentreOf(*object));
}

void PlayWorld::Type(const std::string& text)
{
    canvas->Router().Enqueue(Platform::Input::TypedText {text});
    Frame();
}

void PlayWorld::TapCell(int row, int column)
{
    TapAt(CanvasCentreOf(Cell(row, column).Object()));
}

// The list must not be empty. Each cell gets a frame of its own, so the board sees the pointer
// enter them one after another.
void PlayWorld::DragCells(const std::vector<std::pair<int, int>>& cells)
{
    auto first = CanvasCentreOf(Cell(cells.front().first, cells.front().second).Object());
    Pointer(PointerAction::Move, first);
    Pointer(PointerAction::Down, first);
    Frame();
    Pointer(PointerAction::Move, {first.x + 15, first.y + 15}); // past the drag threshold
    Frame();
    for (size_t i = 1; i < cells.size(); ++i) {
        Pointer(PointerAction::Move, CanvasCentreOf(Cell(cells[i].first, cells[i].second).Object()));
        Frame();
    }
    Pointer(PointerAction::Up, CanvasCentreOf(Cell(cells.back().first, cells.back().second).Object()));
    Frame();
}

std::vector<std::pair<int, int>> PlayWorld::CellsOf(const Tandorel::Placement& p)
{
    // Holds for straight lines only. From (2,5) to (5,2) the differences are 3 and -3, so n is 3
    // and the steps are 1 and -1: (2,5), (3,4), (4,3), (5,2). Equal ends give one cell.
    int rows = p.EndingRowIndex - p.StartingRowIndex, columns = p.EndingColumnIndex - p.StartingColumnIndex;
    int n = std::max(std::abs(rows), std::abs(columns));
    int dr = (rows > 0) - (rows < 0), dc = (columns > 0) - (columns < 0);
    std::vector<std::pair<int, int>> path;
    for (int i = 0; i <= n; ++i) path.emplace_back(p.StartingRowIndex + i * dr, p.StartingColumnIndex + i * dc);
    return path;
}

void PlayWorld::DragWord(const Tandorel::Placement& p) { DragCells(CellsOf(p)); }

void PlayWorld::ShowLanguagePage(const std::string& language)
{
    auto* flag = Find("Languages/" + language);
    // The flag's card stands in the page's grid of languages.
    auto* page = flag && flag->Parent() ? flag->Parent()->Parent() : nullptr;
    if (!page || !page->Parent()) throw std::logic_error("no page with the flag of " + language);
    // The limit of eight presses keeps a carousel that does not turn from looping forever; the
    // check after the loop then throws.
    for (int step = 0; step < 8 && !page->ActiveSelf(); ++step) {
        int shown = -1;
        for (int i = 0; i < page->Parent()->ChildCount(); ++i)
            if (page->Parent()->Child(i).ActiveSelf()) shown = i;
        // With the first page shown and the flag on the second, 1 is not below 0, so the next
        // arrow is pressed. If no page is active, `shown` stays -1 and the choice is the next
        // arrow too.
        TapObject(page->SiblingIndex() < shown ? "PagingBar/PreviousPage" : "PagingBar/NextPage");
    }
    if (!flag->ActiveInHierarchy()) throw std::logic_error("the arrows never brought up the flag of " + language);
}

void PlayWorld::Swipe(const std::string& pathSuffix, Platform::Vec2 movement)
{
    auto* object = Find(pathSuffix);
    if (!object) throw std::logic_error("nothing at " + pathSuffix);
    auto from = CanvasCentreOf(*object);
    // Canvas units run downwards; `movement` runs upwards, as the finger is seen on the screen.
    Platform::Vec2 to {from.x + movement.x, from.y - movement.y};
    Pointer(PointerAction::Move, from);
    Pointer(PointerAction::Down, from);
    Frame();
    for (int step = 1; step <= 4; ++step) {
        // Quarters of the way, so a movement of -50 goes through -12.5, -25 and -37.5, and the
        // release adds no movement.
        float t = step / 4.0f;
        Pointer(PointerAction::Move, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        Frame();
    }
    Pointer(PointerAction::Up, to);
    Frame();
}

void PlayWorld::PressKey(Platform::Input::Key key)
{
    canvas->Router().Enqueue(Platform::Input::KeyInput {key, false});
    Frame();
}

bool PlayWorld::IsShown(const std::string& pathSuffix) const
{
    auto* object = Find(pathSuffix);
    return object && object->ActiveInHierarchy();
}

void PlayWorld::AnswerFirstRunDialogs()
{
    // The terms dialog opens with the second frame of a first run (or of a run after one left
    // with the terms open); the consent form a few frames after the terms are accepted.
    const std::string user = store->GetString("userData");
    // No stored user means a first run; pending terms mean that an earlier run ended before they
    // were answered.
    const bool termsOwed = user.empty() || user == "null" || services->terms.IsPending();
    if (!termsOwed) return;
    // Stops as soon as the dialog shows. If it does not come within three frames the method
    // returns quietly, so it can be called again at any time.
    for (int i = 0; i < 3 && !IsShown("Services/TermsDialog"); ++i) Frame();
    if (!IsShown("Services/TermsDialog")) return;
    TapObject("Services/TermsDialog/Card/AcceptButton");
    for (int i = 0; i < 3 && !IsShown("Services/ConsentForm"); ++i) Frame();
    if (IsShown("Services/ConsentForm")) TapObject("Services/ConsentForm/Card/AllowButton");
}

void PlayWorld::StartFromMenu(const std::string& language, const std::string& category, const std::string& difficulty)
{
    // Does the work for a world whose dialogs were left open; they would stand in the way of the
    // taps below.
    AnswerFirstRunDialogs();
    ShowLanguagePage(language);
    TapObject("Languages/" + language);
    TapObject("CategoryChooser/Card/Categories/" + category);
    TapObject("DifficultyDialog/Card/Difficulties/" + difficulty);
    // The onboarding is optional here, so a second game started in the same world goes through the
    // same chain.
    if (IsShown("Onboarding")) TapObject("Onboarding/Card/PlayButton");
}

} // namespace EndToEnd
