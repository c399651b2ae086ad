#pragma once

#include "Tests/Platform/Text/FixedShaper.h"

#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Input/InputEvent.h"
#include "Platform/Random/Random.h"
#include "Platform/Services/AppInfo.h"
#include "Platform/Services/Local/LocalServices.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Rect.h"
#include "Scene/Services/ServiceOverlays.h"
#include "Scripts/Services/AdsHelper.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>
#include <vector>

namespace Tandorel {
class BoardController;
class CellController;
class GameController;
struct Placement;
} // namespace Tandorel

namespace EndToEnd {

// The whole game, as the binary builds it, on a headless screen with the shipped content, a
// manual clock at 60 frames a second and an in-memory store that outlives a restart, with the
// local outside services drawn by the game's overlays (made anew at every start, answering as
// `servicesConfig` says; usage events go to `data`/analytics.jsonl). The player's pointer goes
// through the real routing, at the centres of the objects it touches.
class PlayWorld {
public:
    // Whether the dialogs of the first start (the terms, the consent form) are answered as the
    // world is made (terms accepted, advertising allowed) or left on the screen.
    enum class FirstRun { Answered, Left };
    explicit PlayWorld(FirstRun firstRun = FirstRun::Answered);
    ~PlayWorld();

    // Ends the running game (the scene goes away, nothing is written) and starts it again on
    // the same store (answering the first-run dialogs again when the world was made so).
    void Restart();

    void Frame();
    void RunFor(double seconds);
    // A press and release at the centre of the object whose path ends with `pathSuffix`.
    void TapObject(const std::string& pathSuffix);
    void TapCell(int row, int column);
    // Press on the first cell, move over each of the others, release on the last.
    void DragCells(const std::vector<std::pair<int, int>>& cells);
    // A drag from a placement's first letter to its last, every cell on the way entered.
    void DragWord(const Tandorel::Placement& placement);
    // The cells of a placement's line, first to last, as (row, column).
    static std::vector<std::pair<int, int>> CellsOf(const Tandorel::Placement& placement);

    // A drag from the centre of the object whose path ends with `pathSuffix`, moving by
    // `movement` (canvas units, y upwards) in a few steps, then released.
    void Swipe(const std::string& pathSuffix, Platform::Vec2 movement);
    void PressKey(Platform::Input::Key key);
    // Text typed into the field that has the focus, as the keyboard sends it; then a frame.
    void Type(const std::string& text);
    // Steps the main screen's carousel by its arrows to the page with the language's flag.
    void ShowLanguagePage(const std::string& language);
    // The main menu's chain: flag (on its page), category, difficulty, and the onboarding's
    // close button; the dialogs of a first run are answered first (terms accepted, advertising
    // allowed).
    void StartFromMenu(const std::string& language, const std::string& category, const std::string& difficulty);
    // Finds every word of the game on the screen but the last, brings the clock to exactly
    // `seconds`, pauses it so nothing more counts, and finds the last word.
    void FinishGameAt(double seconds);
    // Accepts the terms dialog and then allows advertising in the consent form, when the terms
    // are on the screen; otherwise runs no frame.
    void AnswerFirstRunDialogs();
    // True when the object exists and is active in the hierarchy.
    bool IsShown(const std::string& pathSuffix) const;

    Platform::SceneObject* Find(const std::string& pathSuffix) const;
    // The object's rectangle in the world (y upwards); throws when there is no such object.
    Platform::UI::Rect RectOf(const std::string& pathSuffix) const;
    Tandorel::GameController& Controller() const;
    Tandorel::BoardController& Board() const;
    Tandorel::CellController& Cell(int row, int column) const;

    Platform::ManualClock clock;
    std::unique_ptr<Platform::PreferenceStore> store;
    // By default the player grants the notification permission and the review prompt closes by
    // itself, so no service dialog stands in the way of a test that does not look for it.
    Platform::Local::LocalServicesConfig servicesConfig = CooperativeServices();
    static Platform::Local::LocalServicesConfig CooperativeServices();
    TestSupport::TempFolder data;
    std::unique_ptr<Platform::Local::LocalServices> services;
    std::vector<std::string> openedLinks;

private:
    // Builds the game anew on the store and runs its first frame, answering the first-run
    // dialogs when the world was made so.
    void Start();
    void Stop();
    void Pointer(Platform::Input::PointerAction action, Platform::Vec2 canvasPoint);
    // The pointer moved to `at`, pressed (a frame) and released (a frame).
    void TapAt(Platform::Vec2 at);
    Platform::Vec2 CanvasCentreOf(const Platform::SceneObject& object) const;

    FirstRun firstRun;
    Platform::SeededRandom random {2026};
    Platform::Resources resources;
    TandorelTests::FixedShaper shaper;
    Platform::Clock::Scope clockScope {clock};
    Platform::Random::Scope randomScope {random};
    std::unique_ptr<Platform::PreferenceStore::Scope> storeScope;
    Platform::Resources::Scope resourcesScope {resources};
    Platform::Text::TextShaper::Scope shaperScope {shaper};
    Platform::LocalAppInfo appInfo {"9.8.7"};
    Platform::AppInfo::Scope appInfoScope {appInfo};
    Platform::Headless::HeadlessScreen screen;
    Tandorel::ServiceOverlays overlays;
    std::unique_ptr<Tandorel::AdsHelper> ads;
    std::unique_ptr<Tandorel::AdsHelper::Scope> adsScope;
    std::unique_ptr<Platform::Scene> scene;
    std::unique_ptr<Platform::UI::Canvas> canvas;
};

} // namespace EndToEnd
