#pragma once

#include "Tests/Platform/Text/FixedShaper.h"
#include "Tests/Support/GameFixture.h"

#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Input/InputEvent.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/UI/Canvas.h"
#include "Scene/Popups/ChangeNickPopupBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace Tandorel {
class GameController;
class RankController;
namespace Leaderboard {
class LeaderboardController;
class LeaderboardScreen;
} // namespace Leaderboard
} // namespace Tandorel

namespace SceneTests {

// Points of computer players, one list per difficulty, as the leaderboard seed gives them.
struct Seed {
    std::vector<int> easy, medium, hard;
};
// The players "P1", "P2", ... with those points.
std::string SeedJson(const Seed& seed);
// `count` computer players with the points count * 10, ..., 20, 10.
std::vector<int> Descending(int count);
// The places from `from` to `to` as the rows show them: "from", ..., "to".
std::vector<std::string> Numbers(int from, int to);

// The leaderboard screens as the game builds them, over a game controller started up on a
// seed of our choosing, with the layout and pointer routing of a headless canvas. Log lines
// are kept with the time they were written.
class LeaderboardWorld : public TestSupport::GameFixture {
public:
    explicit LeaderboardWorld(const Seed& seed);
    ~LeaderboardWorld();

    struct Line {
        double seconds; // since the world was made
        std::string text;
    };
    std::vector<Line> lines;
    double Now() const;
    // The first line containing `part` (time -1 when there is none).
    Line Find(const std::string& part) const;

    // The rows shown, top to bottom, and their texts.
    static std::vector<Tandorel::RankController*> ShownRows(const Tandorel::Leaderboard::LeaderboardScreen& screen);
    static std::vector<std::string> Places(const Tandorel::Leaderboard::LeaderboardScreen& screen);
    // The player's row (shown, local), or nullptr.
    static Tandorel::RankController* PlayerRow(const Tandorel::Leaderboard::LeaderboardScreen& screen);
    // How far the row's centre is from the scroll view's pivot, where a scroll brings a row.
    static float OffsetFromScrollPivot(const Tandorel::RankController& row);
    // Floating copies beside the list content.
    static int Duplicates(const Tandorel::Leaderboard::LeaderboardScreen& screen);

    void Tap(const Platform::SceneObject& object);
    // A key pressed on the keyboard, then a frame.
    void Press(Platform::Input::Key key);

    Platform::SceneObject* mainMenu = nullptr;
    Tandorel::GameController* controller = nullptr;
    Tandorel::Leaderboard::LeaderboardController* menuView = nullptr;
    Tandorel::Leaderboard::LeaderboardController* endOfGame = nullptr;
    Tandorel::ChangeNickPopup popup;

private:
    TandorelTests::FixedShaper shaper;
    Platform::Text::TextShaper::Scope shaperScope {shaper};
    Platform::Headless::HeadlessScreen screen;
    std::unique_ptr<Platform::UI::Canvas> canvas;
    std::unique_ptr<Platform::Log::SinkScope> sink;
    int64_t startTicks = 0;
};

} // namespace SceneTests
