#include "Scene/GameScene.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Game/GameScreenBuilder.h"
#include "Scene/Leaderboard/LeaderboardScreenBuilder.h"
#include "Scene/MainMenu/MainMenuBuilder.h"
#include "Scene/MainMenu/TabBarBuilder.h"
#include "Scene/Menus/HistoryScreenBuilder.h"
#include "Scene/Menus/LibraryScreenBuilder.h"
#include "Scene/Menus/MenuScreen.h"
#include "Scene/Menus/NewGameBuilder.h"
#include "Scene/Menus/SettingsScreenBuilder.h"
#include "Scene/Menus/StatsScreenBuilder.h"
#include "Scene/Popups/ChangeNickPopupBuilder.h"
#include "Scene/Theme.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardButtonController.h"
#include "Scripts/MainScreen/PagingAnimation.h"
#include "Scripts/Popups/OpenNickChangePopup.h"

namespace Tandorel {

namespace {

// The screens of the main menu's tabs, each with its tab, the main screen first.
SettingsScreen BuildMenuScreens(MainMenu& menu, Platform::SceneObject& popups, GameController& controller)
{
    menu.arrowHint->gameController = &controller;
    MenuScreen library = BuildMenuScreen(*menu.screens, "LibraryScreen", "Library", "Find words to open the great libraries");
    BuildLibraryScreen(library, popups, controller);
    MenuScreen stats = BuildMenuScreen(*menu.screens, "StatsScreen", "Statistics", "Your words and games in every language");
    BuildStatsScreen(stats, popups, controller);
    MenuScreen history = BuildMenuScreen(*menu.screens, "HistoryScreen", "History", "Your best times and your last games");
    BuildHistoryScreen(history, controller);
    MenuScreen leaderboard = BuildMenuScreen(*menu.screens, "LeaderboardScreen", "Leaderboard", "Your place among the players");
    auto& leaderboardView = BuildLeaderboardScreen(*leaderboard.root, controller);
    // The leaderboard tab opens the leaderboard on the last game's difficulty.
    auto leaderboardTab = [&controller, &leaderboardView](Platform::SceneObject& tab) -> NavigationButton& {
        auto& button = tab.AddComponent<LeaderboardButtonController>();
        button.gameController = &controller;
        button.leaderboardController = &leaderboardView;
        return button;
    };
    MenuScreen settings = BuildMenuScreen(*menu.screens, "SettingsScreen", "Settings", "Your name, your account, this game");
    SettingsScreen settingsScreen = BuildSettingsScreen(settings, popups, controller);
    BuildTabBar(menu, {
                          {"PlayTab", "Play", "Icons/TabPlay.svg", menu.newGamePage, {}},
                          {"LibraryTab", "Library", "Icons/TabLibrary.svg", library.root, {}},
                          {"StatsTab", "Statistics", "Icons/TabStats.svg", stats.root, {}},
                          {"HistoryTab", "History", "Icons/TabHistory.svg", history.root, {}},
                          {"LeaderboardTab", "Leaderboard", "Icons/TabLeaderboard.svg", leaderboard.root, leaderboardTab},
                          {"SettingsTab", "Settings", "Icons/TabSettings.svg", settings.root, {}},
                      });
    return settingsScreen;
}

} // namespace

void BuildGameScene(Platform::Scene& scene)
{
    // Everything is made and linked under a hidden root, then shown at once: components bind
    // their buttons when first shown, and the controller starts the game up then.
    auto& world = scene.Root().CreateChild("Game");
    world.SetActive(false);
    world.AddComponent<Platform::UI::RectTransform>().Stretch();
    auto& controller = world.AddComponent<GameController>();

    // Drawn first: the game screen lies under the main menu, which covers it while shown.
    GameScreen game = BuildGameScreen(world, world.CreateChild("Popups"), controller);

    // A flag opens the category chooser of its language (its LanuageSelectionController).
    MainMenu menu = BuildMainMenu(world, nullptr);
    auto& backdrop = menu.root->AddComponent<Platform::UI::Image>();
    backdrop.Color = Theme::Paper;
    controller.mainMenu = menu.root;
    // The menu screens' popups are drawn over the menu and its tab bar.
    auto& menuPopups = world.CreateChild("MenuPopups");
    Platform::UI::RectTransform& popupArea = menuPopups.AddComponent<Platform::UI::RectTransform>();
    popupArea.Stretch();
    SettingsScreen settings = BuildMenuScreens(menu, menuPopups, controller);
    // After a game, over the game screen; its Continue leads back to the menu.
    BuildEndOfGameLeaderboard(world, controller, *menu.root);

    // Popups are drawn over everything: the new-game chain, then the game's own popups.
    BuildNewGameMenus(world.CreateChild("NewGamePopups"), controller, menu.root);
    game.onboarding->Parent()->SetSiblingIndex(static_cast<int>(world.ChildCount()) - 1);
    // The nickname prompt opens over the end of a game and over the settings.
    settings.nickOpener->popup = BuildChangeNickPopup(world, controller).controller;
    world.SetActive(true);
}

} // namespace Tandorel
