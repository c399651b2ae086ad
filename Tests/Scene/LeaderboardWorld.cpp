/*
 * Assembles the leaderboard screens under a game controller on a headless canvas and lets tests
 * read rows and send input. The constructor writes the seed, hooks the log and builds the object
 * tree while its root is inactive, then activates it and runs one frame. ShownRows filters the
 * active rows, and Places and PlayerRow work on its result. Tap and Press queue input on the
 * canvas router and run frames, so it has been delivered when they return.
 */
#include "Tests/Scene/LeaderboardWorld.h"

#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Leaderboard/LeaderboardScreenBuilder.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"
#include "Scripts/RankController.h"

#include <cmath>

namespace SceneTests {

using namespace Tandorel;

std::vector<int> Descending(int count)
{
    std::vector<int> points;
    for (int i = count; i >= 1; --i) points.push_back(i * 10);
    return points;
}

std::vector<std::string> Numbers(int from, int to)
{
    std::vector<std::string> out;
    for (int i = from; i <= to; ++i) out.push_back(std::to_string(i));
    return out;
}

std::string SeedJson(const Seed& seed)
{
    // Only fixed names and digits are written, so nothing needs escaping. An empty list becomes
    // [], which keeps the key of each difficulty present.
    auto list = [](const std::vector<int>& points) {
        std::string out = "[";
        for (size_t i = 0; i < points.size(); ++i) {
            if (i) out += ',';
            out += R"({"NickName":"P)";
            out += std::to_string(i + 1);
            out += R"(","Points":)";
            out += std::to_string(points[i]);
            out += '}';
        }
        return out + "]";
    };
    return R"({"Leaderboards":{"Easy":)" + list(seed.easy) + R"(,"Medium":)" + list(seed.medium) + R"(,"Hard":)" +
           list(seed.hard) + "}}";
}

LeaderboardWorld::LeaderboardWorld(const Seed& seed)
{
    WriteStartUpContent();
    // Has to be in place before the activation below starts the controller.
    content.Write("InitialData.json", SeedJson(seed));
    // Set before the sink exists, because each log line is stamped through Now(), which subtracts
    // it.
    startTicks = clock.SteadyTicks();
    sink = std::make_unique<Platform::Log::SinkScope>([this](Platform::LogLevel, std::string_view text) {
        lines.push_back({Now(), std::string(text)});
    });
    canvas = std::make_unique<Platform::UI::Canvas>(*scene, screen);

    auto& world = scene->Root().CreateChild("Game");
    // Stays inactive while it is assembled, so the main menu, both screens and the popup are in
    // place when it is switched on.
    world.SetActive(false);
    world.AddComponent<Platform::UI::RectTransform>().Stretch();
    controller = &world.AddComponent<GameController>();
    mainMenu = &world.CreateChild("MainMenu");
    mainMenu->AddComponent<Platform::UI::RectTransform>().Stretch();
    controller->mainMenu = mainMenu;
    auto& page = mainMenu->CreateChild("LeaderboardPage");
    page.AddComponent<Platform::UI::RectTransform>().Stretch({0, 170, 0, 330});
    // Remains off when the root is activated, so the menu's leaderboard is not on show at the
    // start.
    page.SetActive(false);
    menuView = &BuildLeaderboardScreen(page, *controller);
    endOfGame = &BuildEndOfGameLeaderboard(world, *controller, *mainMenu);
    popup = BuildChangeNickPopup(world, *controller);
    world.SetActive(true);
    Frame();
}

LeaderboardWorld::~LeaderboardWorld()
{
    // The canvas was built over the scene, so it goes first. The scene belongs to the base class
    // and would otherwise outlive this class's shaper scope and log sink.
    canvas.reset();
    scene.reset();
}

double LeaderboardWorld::Now() const
{
    return Platform::TimeSpan(clock.SteadyTicks() - startTicks).TotalSeconds();
}

LeaderboardWorld::Line LeaderboardWorld::Find(const std::string& part) const
{
    for (const auto& line : lines)
        if (line.text.find(part) != std::string::npos) return line;
    return {-1, ""};
}

std::vector<RankController*> LeaderboardWorld::ShownRows(const Leaderboard::LeaderboardScreen& screen)
{
    std::vector<RankController*> out;
    // Passing true takes in inactive objects, and ActiveSelf then asks each row alone. Rows of a
    // hidden screen are thus still found, which the test that leaves during the scroll needs.
    for (auto* row : screen.rankingsRoot->GetComponentsInChildren<RankController>(true))
        if (row->Object().ActiveSelf()) out.push_back(row);
    return out;
}

std::vector<std::string> LeaderboardWorld::Places(const Leaderboard::LeaderboardScreen& screen)
{
    std::vector<std::string> out;
    for (auto* row : ShownRows(screen)) out.push_back(row->positionText->Text);
    return out;
}

RankController* LeaderboardWorld::PlayerRow(const Leaderboard::LeaderboardScreen& screen)
{
    // While the player's row is hidden during a climb, this finds nothing and returns null.
    for (auto* row : ShownRows(screen))
        if (row->IsLocalPlayer) return row;
    return nullptr;
}

float LeaderboardWorld::OffsetFromScrollPivot(const RankController& row)
{
    auto* rect = row.Object().GetComponent<Platform::UI::RectTransform>();
    // Three steps up from the row: list content, viewport, scroll view.
    auto* scroll = row.Object().Parent()->Parent()->Parent()->GetComponent<Platform::UI::RectTransform>();
    return std::fabs(rect->WorldRect().Center().y - scroll->WorldPosition().y);
}

int LeaderboardWorld::Duplicates(const Leaderboard::LeaderboardScreen& screen)
{
    // The list content itself is one child of the viewport and is not counted.
    return screen.rankingsRoot->Parent()->ChildCount() - 1;
}

void LeaderboardWorld::Tap(const Platform::SceneObject& object)
{
    auto centre = object.GetComponent<Platform::UI::RectTransform>()->WorldRect().Center();
    // World y grows upwards and pointer y downwards, so the height is mirrored: a centre 200 above
    // the bottom becomes the full height minus 200.
    Platform::Vec2 at {centre.x, Platform::UI::ReferenceResolution.y - centre.y};
    using Platform::Input::PointerAction;
    canvas->Router().Enqueue(Platform::Input::PointerInput {PointerAction::Move, Platform::Input::MousePointer, at});
    canvas->Router().Enqueue(Platform::Input::PointerInput {PointerAction::Down, Platform::Input::MousePointer, at});
    // Press and release get a frame each, so the press has been handled before the release
    // arrives.
    Frame();
    canvas->Router().Enqueue(Platform::Input::PointerInput {PointerAction::Up, Platform::Input::MousePointer, at});
    Frame();
}

void LeaderboardWorld::Press(Platform::Input::Key key)
{
    canvas->Router().Enqueue(Platform::Input::KeyInput {key, false});
    Frame();
}

} // namespace SceneTests
