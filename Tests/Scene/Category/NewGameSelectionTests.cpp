/*
 * Follows the choice of a new game from a language flag through the category chooser and the
 * difficulty dialog to the dealt board. The fixture builds the menus around a real game controller
 * inside an inactive object, links them, and activates the whole at the end. A flag opens the
 * chooser for its language, a tile hides the chooser and opens the dialog, and a difficulty hides
 * the dialog and leaves the dealt game in the user record. The first fixture calls Click directly;
 * the one derived from it sends taps through the canvas.
 */
#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/MainMenu/Flags.h"
#include "Scene/MainMenu/MainMenuBuilder.h"
#include "Scene/Menus/NewGameBuilder.h"
#include "Scripts/Category/CategoryButton.h"
#include "Scripts/Category/CategoryController.h"
#include "Scripts/Category/DifficultySelectonController.h"
#include "Scripts/GameController.h"
#include "Scripts/MainScreen/LanuageSelectionController.h"
#include "Scripts/MainScreen/Paging.h"
#include "Tests/Platform/Text/FixedShaper.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace Tandorel;
using Platform::SceneObject;
using Platform::UI::Button;

namespace {

// Notes what the user record's game was when its object was hidden.
class HideWitness : public Platform::ComponentOf<HideWitness> {
public:
    GameController* controller = nullptr;
    // Without a value the object was never hidden; an empty string means it was hidden while no
    // game existed. A later hide overwrites the earlier note.
    std::optional<std::string> gameWhenHidden; // the LastGame's board name, or "" for none
    int hides = 0;

protected:
    void OnHidden() override
    {
        ++hides;
        const auto& user = controller->UserData();
        gameWhenHidden = user && user->LastGame ? user->LastGame->Name : "";
    }
};

// The main menu with its flags and the two new-game popups as the game builds them, over a
// real game controller that starts up from a board index of our own.
class NewGameSelection : public ::testing::Test, public TestSupport::GameFixture {
protected:
    NewGameSelection()
    {
        WriteStartUpContent();
        // English: Animals has every difficulty, Food lacks Medium, Nature has an empty board
        // map, Jobs no board map, Body only an empty Easy list; Home is missing altogether.
        // German: only Food.
        content.Write("Boards/AvailableBoards.json",
                      R"({"Languages":{"English":{"Categories":{)"
                      R"("Animals":{"Boards":{"Easy":["EA"],"Medium":["EM"],"Hard":["EH"]},"UniqueWordsCount":3},)"
                      R"("Food":{"Boards":{"Easy":["FE"],"Hard":["FH1","FH2"]},"UniqueWordsCount":3},)"
                      R"("Nature":{"Boards":{},"UniqueWordsCount":0},)"
                      R"("Jobs":{"UniqueWordsCount":0},)"
                      R"("Body":{"Boards":{"Easy":[]},"UniqueWordsCount":0}}},)"
                      R"("German":{"Categories":{"Food":{"Boards":{"Easy":["GE"],"Medium":["GM"]},"UniqueWordsCount":2}}}}})");

        auto& world = scene->Root().CreateChild("Game");
        // Kept inactive while components are added and linked, so that the controller starts with
        // its content written and its links set.
        world.SetActive(false);
        world.AddComponent<Platform::UI::RectTransform>().Stretch();
        controller = &world.AddComponent<GameController>();
        menu = BuildMainMenu(world, nullptr);
        controller->mainMenu = menu.root;
        menus = BuildNewGameMenus(world.CreateChild("Popups"), *controller, menu.root);
        witness = &menus.difficultyPopup->AddComponent<HideWitness>();
        witness->controller = controller;
        world.SetActive(true);
    }

    CategoryButton& Tile(const std::string& key)
    {
        // Tiles lie in the same order as CategoryKeys, so the key's index picks the button. An
        // unknown key throws, which fails the test at the misspelt name rather than at some later
        // check.
        for (size_t i = 0; i < CategoryKeys.size(); ++i)
            if (CategoryKeys[i] == key) return *menus.categoryButtons[i];
        throw std::runtime_error("no tile " + key);
    }
    bool Veiled(const std::string& key) { return Tile(key).disabledImage->Object().ActiveSelf(); }
    // Presses a flag on its page of the carousel, as the player would after paging to it.
    void Flag(Languages language)
    {
        while (menu.paging->CurrentPage() < PageOfLanguage(language)) menu.paging->GoForward();
        while (menu.paging->CurrentPage() > PageOfLanguage(language)) menu.paging->GoBack();
        // The buttons are indexed by the enum's value. Click does not go through the pointer, so
        // this works even while a popup covers the menu.
        menu.languageButtons[static_cast<size_t>(language)]->Click();
    }

    bool ChooserShown() const { return menus.categoryPopup->ActiveSelf(); }
    bool DialogShown() const { return menus.difficultyPopup->ActiveSelf(); }
    DifficultySelectonController& Dialog() const { return *menus.difficultyController; }

    GameController* controller = nullptr;
    MainMenu menu;
    NewGameMenus menus;
    HideWitness* witness = nullptr;
};

} // namespace

TEST_F(NewGameSelection, TheBuildersLinkEveryPieceOfTheChain)
{
    EXPECT_EQ(controller->categoryController, menus.categoryController);
    EXPECT_EQ(controller->difficultySelectonController, menus.difficultyController);
    EXPECT_EQ(&menus.categoryController->Object(), menus.categoryPopup);
    // An ASSERT, since the loop indexes the buttons by position in CategoryKeys and a shorter list
    // would be read past its end.
    ASSERT_EQ(menus.categoryController->buttons.size(), CategoryKeys.size());
    for (size_t i = 0; i < CategoryKeys.size(); ++i) {
        SCOPED_TRACE(CategoryKeys[i]);
        CategoryButton& tile = *menus.categoryController->buttons[i];
        EXPECT_EQ(tile.categoryName, CategoryKeys[i]);
        ASSERT_NE(tile.button, nullptr);
        ASSERT_NE(tile.disabledImage, nullptr);
        EXPECT_EQ(tile.enabledImage->Sprite, CategoryIcon(CategoryKeys[i]));
    }
    for (int i = 0; i < LanguageCount; ++i) {
        auto* selection = menu.languageButtons[static_cast<size_t>(i)]->Object().GetComponent<LanuageSelectionController>();
        ASSERT_NE(selection, nullptr);
        EXPECT_EQ(selection->language, static_cast<Languages>(i));
        EXPECT_EQ(selection->button, menu.languageButtons[static_cast<size_t>(i)]);
    }
    EXPECT_FALSE(ChooserShown());
    EXPECT_FALSE(DialogShown());
}

TEST_F(NewGameSelection, AFlagOpensTheChooserWithCategoriesWithoutBoardsVeiledAndInert)
{
    Flag(Languages::English);
    ASSERT_TRUE(ChooserShown());
    // Body stays open although it has no board to play: its map has an Easy entry, and the veil
    // goes by the map having entries, not by the lists holding boards.
    for (const char* key : {"Animals", "Food", "Body"}) EXPECT_FALSE(Veiled(key)) << key;
    // No board map, an empty one, or no entry at all.
    for (const char* key : {"Nature", "Jobs", "Home", "Clothes", "Sports", "Mixed"}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(Veiled(key));
        // A veiled tile is inert because it has no listener, not because the veil catches the
        // press: Click bypasses the pointer and still does nothing.
        EXPECT_EQ(Tile(key).button->OnClick.CodeListenerCount(), 0);
        Tile(key).button->Click();
        EXPECT_TRUE(ChooserShown()) << "a veiled category does not hide the chooser";
        EXPECT_FALSE(DialogShown());
    }

    Tile("Animals").button->Click();
    EXPECT_FALSE(ChooserShown());
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().language, Languages::English);
    EXPECT_EQ(Dialog().category, "Animals");
}

TEST_F(NewGameSelection, EveryOpeningRebindsSoAButtonDisabledForAnotherLanguageKeepsNoHandler)
{
    Flag(Languages::English);
    Flag(Languages::English); // a second opening does not stack handlers
    EXPECT_EQ(Tile("Animals").button->OnClick.CodeListenerCount(), 1);
    EXPECT_EQ(Tile("Food").button->OnClick.CodeListenerCount(), 1);

    menus.categoryPopup->SetActive(false);
    // Animals had a handler a moment ago and German has no such category, so this opening has to
    // remove the handler as well as show the veil.
    Flag(Languages::German);
    EXPECT_TRUE(Veiled("Animals"));
    EXPECT_EQ(Tile("Animals").button->OnClick.CodeListenerCount(), 0) << "no handler left over from English";
    Tile("Animals").button->Click();
    EXPECT_FALSE(DialogShown());

    EXPECT_FALSE(Veiled("Food"));
    // Food has boards in both languages, so its handler must be replaced: one kept from the first
    // opening would hand English to the dialog.
    Tile("Food").button->Click();
    ASSERT_TRUE(DialogShown());
    EXPECT_EQ(Dialog().language, Languages::German) << "the Food button was bound for English before";
    EXPECT_EQ(Dialog().category, "Food");
}

TEST_F(NewGameSelection, TheDialogLetsOnlyDifficultiesWithBoardsBePressed)
{
    struct Case {
        const char* category;
        bool easy, medium, hard;
    } cases[] = {
        {"Food", true, false, true},   // Easy and Hard boards, no Medium list
        {"Animals", true, true, true},
        {"Body", false, false, false}, // an enabled category whose only list is empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.category);
        Flag(Languages::English);
        // A veiled tile would ignore the click, and the checks below would then read a dialog that
        // had not opened for this category.
        ASSERT_FALSE(Veiled(c.category));
        Tile(c.category).button->Click();
        ASSERT_TRUE(DialogShown());
        // The dialog looks into the lists themselves: Body has an Easy list with nothing in it, so
        // Easy is off, just as Medium is for Food, which has no such list.
        EXPECT_EQ(Dialog().buttonEasy->Interactable, c.easy);
        EXPECT_EQ(Dialog().buttonMedium->Interactable, c.medium);
        EXPECT_EQ(Dialog().buttonHard->Interactable, c.hard);
        menus.difficultyPopup->SetActive(false);
    }

    // The dialog was shown three times: its handlers were bound once.
    EXPECT_EQ(Dialog().buttonEasy->OnClick.CodeListenerCount(), 1);
    // Binding at each showing would give 3 here, and one press would then run the handler three
    // times.
    EXPECT_EQ(Dialog().buttonHard->OnClick.CodeListenerCount(), 1);

    // A disabled difficulty starts nothing.
    Flag(Languages::English);
    Tile("Food").button->Click();
    Dialog().buttonMedium->Click();
    EXPECT_TRUE(DialogShown());
    EXPECT_FALSE(controller->UserData()->LastGame);
}

TEST_F(NewGameSelection, HardStartsTheStoredLanguageAndCategoryAfterTheDialogHides)
{
    Flag(Languages::English);
    Tile("Food").button->Click();
    ASSERT_TRUE(DialogShown());
    // The whole chain runs inside this call: the dialog hides, the board is dealt and the user
    // record is written with no frame in between.
    Dialog().buttonHard->Click();

    EXPECT_FALSE(DialogShown());
    // With exactly one hide, the note checked next can only come from this press.
    ASSERT_EQ(witness->hides, 1);
    EXPECT_EQ(witness->gameWhenHidden, "") << "the dialog was hidden before the game was dealt";
    const auto& game = controller->UserData()->LastGame;
    ASSERT_TRUE(game);
    EXPECT_EQ(game->Language, Languages::English);
    EXPECT_EQ(game->Category, "Food");
    EXPECT_EQ(game->Difficulty, Difficulties::Hard);
    // Food has two Hard boards, FH1 and FH2; a user with no game yet gets the first.
    EXPECT_EQ(game->Name, "FH1");
}

TEST_F(NewGameSelection, TheFlagPictureOfThePressedButtonTravelsToTheChooserAndTheDialog)
{
    const Platform::UI::SpritePtr korean = FlagSprite(Languages::Korean);
    auto buttonFlag = menu.languageButtons[static_cast<size_t>(Languages::Korean)]->Object().GetComponentsInChildren<Platform::UI::Image>();
    bool carried = false;
    for (auto* image : buttonFlag) carried |= image->Sprite == korean;
    ASSERT_TRUE(carried) << "the flag button shows the Korean flag";

    // The index has no Korean entry, yet the chooser must still take the picture from the pressed
    // flag.
    Flag(Languages::Korean);
    EXPECT_EQ(menus.categoryController->flag->Sprite, korean);
    Flag(Languages::English);
    EXPECT_EQ(menus.categoryController->flag->Sprite, FlagSprite(Languages::English));
    Tile("Animals").button->Click();
    EXPECT_EQ(Dialog().image->Sprite, FlagSprite(Languages::English));
    menus.difficultyPopup->SetActive(false);

    // Straight from the game controller, as the chooser's buttons call it.
    controller->SelectDifficulty(Languages::German, "Food", FlagSprite(Languages::German));
    EXPECT_EQ(Dialog().image->Sprite, FlagSprite(Languages::German));
    EXPECT_EQ(Dialog().language, Languages::German);
}

TEST_F(NewGameSelection, AFlagWithoutAChooserInTheSceneSaysSo)
{
    auto& loose = scene->Root().CreateChild("Loose");
    // Set up while inactive, and under the root rather than the game world, so it outlives the
    // destruction below and has its button and language before it is switched on.
    loose.SetActive(false);
    auto& button = loose.AddComponent<Button>();
    auto& selection = loose.AddComponent<LanuageSelectionController>();
    selection.button = &button;
    selection.language = Languages::Dutch;

    // The chooser's parent is Popups, and the parent of that is Game. The fixture's pointers into
    // that world must not be used after this.
    menus.categoryPopup->Parent()->Parent()->DestroyNow(); // the whole game world, chooser included
    loose.SetActive(true);
    Platform::Log::Capture log;
    button.Click();
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Dutch"), std::string::npos);
}

// The popups on a headless canvas: taps go through the real pointer routing.
class NewGameSelectionByPointer : public NewGameSelection {
protected:
    // Taps the middle of an object.
    void Tap(const SceneObject& object) { TapAt(object.GetComponent<Platform::UI::RectTransform>()->WorldRect().Center()); }
    void TapAt(Platform::Vec2 world)
    {
        // World y grows upwards and pointer y downwards, so y is mirrored in the reference height:
        // with a height of 1920, a world y of 20 becomes 1900.
        Platform::Vec2 at {world.x, Platform::UI::ReferenceResolution.y - world.y};
        // Press and release at one point with the same pointer id, both handled by the one frame
        // that follows, make a click.
        canvas.Router().Enqueue(Platform::Input::PointerInput {Platform::Input::PointerAction::Down, 0, at});
        canvas.Router().Enqueue(Platform::Input::PointerInput {Platform::Input::PointerAction::Up, 0, at});
        Frame();
    }

    // The order matters: the scope refers to the shaper and the canvas to the screen, and members
    // are destroyed in reverse, so each user goes before what it uses.
    TandorelTests::FixedShaper shaper;
    Platform::Text::TextShaper::Scope shaperScope {shaper};
    Platform::Headless::HeadlessScreen screen;
    Platform::UI::Canvas canvas {*scene, screen};
};

TEST_F(NewGameSelectionByPointer, AGameIsChosenByTapsAndThePopupsCloseWithoutAChoice)
{
    Frame();
    Tap(menu.languageButtons[static_cast<size_t>(Languages::English)]->Object());
    ASSERT_TRUE(ChooserShown());

    // A tap on the card between the tiles, and one on a veiled tile, change nothing.
    auto* cardRect = menus.categoryClose->Object().Parent()->GetComponent<Platform::UI::RectTransform>();
    TapAt({cardRect->WorldRect().Center().x, cardRect->WorldRect().YMax() - 30});
    EXPECT_TRUE(ChooserShown());
    // The veiled tile must also keep the tap from falling through to the backdrop, which would
    // close the chooser.
    Tap(Tile("Jobs").Object());
    EXPECT_TRUE(ChooserShown());
    EXPECT_FALSE(DialogShown());

    // The backdrop closes it; the menu stays behind it all along.
    TapAt({20, 20});
    EXPECT_FALSE(ChooserShown());
    EXPECT_TRUE(menu.root->ActiveSelf());

    // The menu is hidden meanwhile (say, by a game): the close button brings it back.
    Tap(menu.languageButtons[static_cast<size_t>(Languages::English)]->Object());
    Tap(Tile("Food").Object());
    ASSERT_TRUE(DialogShown());
    menu.root->SetActive(false);
    Tap(menus.difficultyClose->Object());
    EXPECT_FALSE(DialogShown());
    EXPECT_TRUE(menu.root->ActiveSelf());
    EXPECT_FALSE(controller->UserData()->LastGame);

    // A whole choice by taps.
    Tap(menu.languageButtons[static_cast<size_t>(Languages::German)]->Object());
    ASSERT_TRUE(ChooserShown());
    Tap(Tile("Food").Object());
    // Medium separates the languages here: English Food has no Medium board, so only a German
    // choice can end in GM.
    Tap(Dialog().buttonMedium->Object());
    EXPECT_FALSE(DialogShown());
    ASSERT_TRUE(controller->UserData()->LastGame);
    EXPECT_EQ(controller->UserData()->LastGame->Name, "GM");
}
