/*
 * Fills one table with the fields of the game's components that the scene links. Each entry joins
 * a component type, a name string and a pointer to the member, so it describes a type and touches
 * no object. AddGameLinks is the way in: it writes entries itself, calls the local templates for
 * fields that two classes share, and passes the same table on to AddMenuScreenLinks. The compiler
 * checks the member pointer but not the string, so renaming a field stops the build while a
 * mistyped name goes unnoticed. A new component needs its header included here, because a member
 * pointer needs the complete class.
 */
#include "Scripts/SceneLinks.h"

#include "Platform/Input/EventTrigger.h"
#include "Platform/Scene/LinkTable.h"
#include "Platform/UI/Animator.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LineRenderer.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/TextInput.h"
#include "Scripts/Category/CategoryButton.h"
#include "Scripts/Category/CategoryController.h"
#include "Scripts/Category/DifficultySelectonController.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/Game/Selection/WordSelectionController.h"
#include "Scripts/Game/Words/WordController.h"
#include "Scripts/Game/Words/WordsController.h"
#include "Scripts/GameController.h"
#include "Scripts/GameEnd/GameEndController.h"
#include "Scripts/History/HistoryEntryController.h"
#include "Scripts/History/HistoryGamesController.h"
#include "Scripts/History/HistoryPersonalBestController.h"
#include "Scripts/Leaderboard/LeaderboardButtonController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"
#include "Scripts/Leaderboard/LeaderboardTabController.h"
#include "Scripts/LeaderboardController.h"
#include "Scripts/MainScreen/LanuageSelectionController.h"
#include "Scripts/MenuScreenLinks.h"
#include "Scripts/MainScreen/Paging.h"
#include "Scripts/MainScreen/PagingAnimation.h"
#include "Scripts/MainScreen/SwipePaging.h"
#include "Scripts/Navigation/NavigationButton.h"
#include "Scripts/Navigation/NavigationController.h"
#include "Scripts/Popups/ChangeNickPopupController.h"
#include "Scripts/Popups/PopupButtons.h"
#include "Scripts/RankController.h"
#include "Scripts/TabController.h"
#include "Scripts/TimerController.h"
#include "Scripts/TipController.h"
#include "Scripts/WordInfo/WordFooterController.h"
#include "Scripts/WordInfo/WordInfoController.h"

namespace Tandorel {

namespace {

// Adds the six links that both leaderboard screens have in common. It is a template because the
// table is told the concrete screen type, while the fields are named through LeaderboardScreen. A
// field added to LeaderboardScreen and linked in the scene needs one new entry here, and both
// screens then get it.
template <class Screen>
void AddLeaderboardScreenLinks(Platform::LinkTable& table)
{
    using Leaderboard::LeaderboardScreen;
    // The type argument has to be written out: a pointer such as
    // &LeaderboardScreen::gameController does not mention Screen. From the second call on, the
    // chain depends on the template parameter, so `.template` is needed for the compiler to read
    // the following `<` as the start of an argument list.
    table.Add<Screen>("gameController", &LeaderboardScreen::gameController)
        .template Add<Screen>("continueButton", &LeaderboardScreen::continueButton)
        .template Add<Screen>("rankingsRoot", &LeaderboardScreen::rankingsRoot)
        .template Add<Screen>("playerRanking", &LeaderboardScreen::playerRanking)
        .template Add<Screen>("scrollRect", &LeaderboardScreen::scrollRect)
        .template Add<Screen>("mainMenu", &LeaderboardScreen::mainMenu);
}

// Adds the links of a tab's button, once for each concrete tab class. Tab has to be a class that
// has TabControllerBase's fields, since the member pointers lead into that base.
template <class Tab>
void AddTabLinks(Platform::LinkTable& table)
{
    // The button, its label and its background are three separate links, so each can be looked up
    // by its own name under the Tab type.
    table.Add<Tab>("button", &TabControllerBase::button)
        .template Add<Tab>("buttonLabel", &TabControllerBase::buttonLabel)
        .template Add<Tab>("buttonBackground", &TabControllerBase::buttonBackground);
}

// Adds the five links of a navigation button. Tab may be NavigationButton itself or a class built
// on it; the entries are the same, and only the type they are filed under changes.
template <class Tab>
void AddNavigationLinks(Platform::LinkTable& table)
{
    // menuObject and the two images are filed beside the button itself. A class with further links
    // of its own adds them in a separate chain after calling this, as LeaderboardButtonController
    // does.
    table.Add<Tab>("navigationController", &NavigationButton::navigationController)
        .template Add<Tab>("button", &NavigationButton::button)
        .template Add<Tab>("activeImage", &NavigationButton::activeImage)
        .template Add<Tab>("passiveImage", &NavigationButton::passiveImage)
        .template Add<Tab>("menuObject", &NavigationButton::menuObject);
}

// Adds the two links that the history lists share through HistoryList. Links belonging to only one
// of the lists should not go here, because each entry is repeated for every type the template is
// called with.
template <class List>
void AddHistoryListLinks(Platform::LinkTable& table)
{
    table.Add<List>("entriesRoot", &HistoryList::entriesRoot).template Add<List>("gameController", &HistoryList::gameController);
}

} // namespace

// Entries are made for each type, not for each object: CellController's four are written once,
// however many cells a board holds. The blocks below follow the parts of the game, and the type is
// named again at every Add, so one chain can carry several classes. A field left out here still
// works in the game's own code, but cannot be found by name through these entries.
void AddGameLinks(Platform::LinkTable& table)
{
    using G = GameController;
    // The main controller links to the other controllers. Those entries cover only the step from
    // GameController to each of them; what a linked controller refers to in turn is registered
    // under its own type further down. The three boards are three links here, while
    // BoardController's own fields are listed once.
    table.Add<G>("hardBoardController", &G::hardBoardController)
        .Add<G>("mediumBoardController", &G::mediumBoardController)
        .Add<G>("easyBoardController", &G::easyBoardController)
        .Add<G>("wordsController", &G::wordsController)
        .Add<G>("wordSelectionController", &G::wordSelectionController)
        .Add<G>("timerController", &G::timerController)
        .Add<G>("tipController", &G::tipController)
        .Add<G>("mainMenu", &G::mainMenu)
        .Add<G>("onboardingStart", &G::onboardingStart)
        .Add<G>("fireworks", &G::fireworks)
        .Add<G>("difficultySelectonController", &G::difficultySelectonController)
        .Add<G>("categoryController", &G::categoryController)
        .Add<G>("wordFooterController", &G::wordFooterController)
        .Add<G>("gameEndController", &G::gameEndController)
        .Add<G>("changeNickPopupController", &G::changeNickPopupController)
        .Add<G>("leaderboardController", &G::leaderboardController);

    // Letter grid play.
    table.Add<BoardController>("wordSelectionController", &BoardController::wordSelectionController)
        .Add<BoardController>("backgroundContainer", &BoardController::backgroundContainer)
        .Add<CellController>("label", &CellController::label)
        .Add<CellController>("background", &CellController::background)
        .Add<CellController>("animator", &CellController::animator)
        .Add<CellController>("eventTrigger", &CellController::eventTrigger)
        .Add<WordSelectionController>("lineRenderer", &WordSelectionController::lineRenderer)
        .Add<WordSelectionController>("gameController", &WordSelectionController::gameController)
        .Add<WordSelectionController>("activeWord", &WordSelectionController::activeWord)
        .Add<WordSelectionController>("errorPopupController", &WordSelectionController::errorPopupController)
        .Add<WordController>("label", &WordController::label)
        .Add<WordController>("button", &WordController::button)
        .Add<WordsController>("wordInfoController", &WordsController::wordInfoController)
        .Add<TimerController>("label", &TimerController::label)
        .Add<TimerController>("gameController", &TimerController::gameController)
        .Add<TipController>("gameController", &TipController::gameController)
        .Add<TipController>("button", &TipController::button)
        .Add<TipController>("adFailPopup", &TipController::adFailPopup);

    // The end of a game.
    using E = GameEndController;
    // This chain covers three classes. Each of them has a field called gameController, so the name
    // alone does not identify a link: the type argument and the class in the member pointer must
    // both change when an entry is copied from one class to another.
    table.Add<E>("remainingWordContainer", &E::remainingWordContainer)
        .Add<E>("baseScoreValue", &E::baseScoreValue)
        .Add<E>("timeBonusValue", &E::timeBonusValue)
        .Add<E>("totalScoreValue", &E::totalScoreValue)
        .Add<E>("newWordsScore", &E::newWordsScore)
        .Add<E>("continueButton", &E::continueButton)
        .Add<E>("againButton", &E::againButton)
        .Add<E>("tranlationButton", &E::tranlationButton)
        .Add<E>("gameController", &E::gameController)
        .Add<E>("wordInfoController", &E::wordInfoController)
        .Add<WordFooterController>("gameController", &WordFooterController::gameController)
        .Add<WordFooterController>("label", &WordFooterController::label)
        .Add<WordFooterController>("newWordsExplanationContainer", &WordFooterController::newWordsExplanationContainer)
        .Add<WordFooterController>("labelContainer", &WordFooterController::labelContainer)
        .Add<WordFooterController>("labelRect", &WordFooterController::labelRect)
        .Add<WordInfoController>("word", &WordInfoController::word)
        .Add<WordInfoController>("translation", &WordInfoController::translation)
        .Add<WordInfoController>("description", &WordInfoController::description)
        .Add<WordInfoController>("closeButton", &WordInfoController::closeButton)
        .Add<WordInfoController>("secondaryCloseButton", &WordInfoController::secondaryCloseButton)
        .Add<WordInfoController>("reportButton", &WordInfoController::reportButton)
        .Add<WordInfoController>("gameController", &WordInfoController::gameController);

    // Leaderboards.
    AddLeaderboardScreenLinks<Leaderboard::LeaderboardController>(table);
    // These four come on top of the six shared screen links, which makes ten for this class. It
    // links one controller for each tab, where the other leaderboard screen links the button,
    // background and label of each difficulty directly.
    table.Add<Leaderboard::LeaderboardController>("easyTabController", &Leaderboard::LeaderboardController::easyTabController)
        .Add<Leaderboard::LeaderboardController>("mediumTabController", &Leaderboard::LeaderboardController::mediumTabController)
        .Add<Leaderboard::LeaderboardController>("hardTabController", &Leaderboard::LeaderboardController::hardTabController)
        .Add<Leaderboard::LeaderboardController>("headerLabel", &Leaderboard::LeaderboardController::headerLabel);
    // This is a different class from Leaderboard::LeaderboardController above, although the short
    // name is the same. Without the qualifier the name means the one in Tandorel itself, so
    // dropping or adding `Leaderboard::` in these entries would move a link to the other screen.
    AddLeaderboardScreenLinks<LeaderboardController>(table);
    // Three difficulties with a button, a background and a label each give nine links; with the
    // six shared ones this screen has fifteen. Another difficulty would need all three kinds of
    // entry.
    table.Add<LeaderboardController>("easyButton", &LeaderboardController::easyButton)
        .Add<LeaderboardController>("mediumButton", &LeaderboardController::mediumButton)
        .Add<LeaderboardController>("hardButton", &LeaderboardController::hardButton)
        .Add<LeaderboardController>("easyButtonBackground", &LeaderboardController::easyButtonBackground)
        .Add<LeaderboardController>("mediumButtonBackground", &LeaderboardController::mediumButtonBackground)
        .Add<LeaderboardController>("hardButtonBackground", &LeaderboardController::hardButtonBackground)
        .Add<LeaderboardController>("easyButtonLabel", &LeaderboardController::easyButtonLabel)
        .Add<LeaderboardController>("mediumButtonLabel", &LeaderboardController::mediumButtonLabel)
        .Add<LeaderboardController>("hardButtonLabel", &LeaderboardController::hardButtonLabel);
    // Registers the tabs of the leaderboard under their own class. The statistics screen's
    // TabController goes through the same template further down, so a change to AddTabLinks
    // affects both.
    AddTabLinks<Leaderboard::LeaderboardTabController>(table);
    // Only the six pointers of a row are listed. Its colours are set in the scene too, but they
    // are plain values with no object behind them to find, and IsLocalPlayer and index are state
    // of the row, not links. dashBackground and positionBackground always get the same colour, yet
    // they are two images and need an entry each.
    table.Add<RankController>("positionText", &RankController::positionText)
        .Add<RankController>("nicknameText", &RankController::nicknameText)
        .Add<RankController>("pointsText", &RankController::pointsText)
        .Add<RankController>("rankBackground", &RankController::rankBackground)
        .Add<RankController>("dashBackground", &RankController::dashBackground)
        .Add<RankController>("positionBackground", &RankController::positionBackground);

    // History.
    table.Add<HistoryEntryController>("difficultyColors", &HistoryEntryController::difficultyColors)
        .Add<HistoryEntryController>("difficultyText", &HistoryEntryController::difficultyText)
        .Add<HistoryEntryController>("timeText", &HistoryEntryController::timeText)
        .Add<HistoryEntryController>("dateText", &HistoryEntryController::dateText)
        .Add<HistoryEntryController>("finalWordText", &HistoryEntryController::finalWordText);
    // The games list and the personal best list below have the same two fields but are separate
    // types, so each needs its own call.
    AddHistoryListLinks<HistoryGamesController>(table);
    AddHistoryListLinks<HistoryPersonalBestController>(table);

    // The statistics screen's tab buttons (its other links, and the library's, are added by AddMenuScreenLinks).
    AddTabLinks<TabController>(table);

    // Menus and navigation.
    AddNavigationLinks<NavigationButton>(table);
    // The call above files these links under NavigationButton only. This one repeats the five for
    // the leaderboard's button, so that they are also listed under its own type.
    AddNavigationLinks<LeaderboardButtonController>(table);
    // These two are the links the leaderboard's button has beyond the shared five, seven in all.
    // The rest of the chain moves on to paging, language, category and difficulty controls, again
    // with the type named at every step.
    table.Add<LeaderboardButtonController>("gameController", &LeaderboardButtonController::gameController)
        .Add<LeaderboardButtonController>("leaderboardController", &LeaderboardButtonController::leaderboardController)
        .Add<NavigationController>("navigationButtons", &NavigationController::navigationButtons)
        .Add<Paging>("leftButton", &Paging::leftButton)
        .Add<Paging>("rightButton", &Paging::rightButton)
        .Add<Paging>("text", &Paging::text)
        .Add<Paging>("panels", &Paging::panels)
        .Add<PagingAnimation>("animator", &PagingAnimation::animator)
        .Add<PagingAnimation>("gameController", &PagingAnimation::gameController)
        .Add<SwipePaging>("paging", &SwipePaging::paging)
        .Add<LanuageSelectionController>("button", &LanuageSelectionController::button)
        .Add<CategoryButton>("enabledImage", &CategoryButton::enabledImage)
        .Add<CategoryButton>("disabledImage", &CategoryButton::disabledImage)
        .Add<CategoryButton>("button", &CategoryButton::button)
        .Add<CategoryController>("buttons", &CategoryController::buttons)
        .Add<CategoryController>("gameController", &CategoryController::gameController)
        .Add<CategoryController>("flag", &CategoryController::flag)
        .Add<DifficultySelectonController>("image", &DifficultySelectonController::image)
        .Add<DifficultySelectonController>("buttonEasy", &DifficultySelectonController::buttonEasy)
        .Add<DifficultySelectonController>("buttonMedium", &DifficultySelectonController::buttonMedium)
        .Add<DifficultySelectonController>("buttonHard", &DifficultySelectonController::buttonHard)
        .Add<DifficultySelectonController>("gameController", &DifficultySelectonController::gameController);

    // Popups.
    using Nick = ChangeNickPopupController;
    // Names are kept letter for letter as the fields are spelled, including the accented letter in
    // confírmButton and the single r in curentPopup. The string is what a lookup sees, so a name
    // typed with a plain i is a different name. The popup classes that follow are small, and
    // several share field names such as button and popup.
    table.Add<Nick>("text", &Nick::text)
        .Add<Nick>("errorMessage", &Nick::errorMessage)
        .Add<Nick>("nickName", &Nick::nickName)
        .Add<Nick>("confírmButton", &Nick::confírmButton)
        .Add<Nick>("cancelButton", &Nick::cancelButton)
        .Add<Nick>("gameController", &Nick::gameController)
        .Add<OpenPopupController>("button", &OpenPopupController::button)
        .Add<OpenPopupController>("popup", &OpenPopupController::popup)
        .Add<OpenPopupCloseCurrentController>("button", &OpenPopupCloseCurrentController::button)
        .Add<OpenPopupCloseCurrentController>("popup", &OpenPopupCloseCurrentController::popup)
        .Add<OpenPopupCloseCurrentController>("curentPopup", &OpenPopupCloseCurrentController::curentPopup)
        .Add<ClosePopupController>("button", &ClosePopupController::button)
        .Add<ClosePopupController>("secondaryButton", &ClosePopupController::secondaryButton)
        .Add<ClosePopupController>("popup", &ClosePopupController::popup)
        .Add<BackButtonController>("button", &BackButtonController::button)
        .Add<BackButtonController>("returnToMenuPopup", &BackButtonController::returnToMenuPopup)
        .Add<BackButtonController>("gameController", &BackButtonController::gameController)
        .Add<ReturnToMenuController>("gameController", &ReturnToMenuController::gameController)
        .Add<ReturnToMenuController>("yesButton", &ReturnToMenuController::yesButton)
        .Add<ReturnToMenuController>("cancelButton", &ReturnToMenuController::cancelButton)
        .Add<FinishOnboardingController>("button", &FinishOnboardingController::button)
        .Add<FinishOnboardingController>("popup", &FinishOnboardingController::popup)
        .Add<FinishOnboardingController>("gameController", &FinishOnboardingController::gameController)
        .Add<ErrorPopupController>("text", &ErrorPopupController::text);

    // The menu screens' links go into the same table, so a caller of AddGameLinks does not have to
    // add them separately.
    AddMenuScreenLinks(table);
}

} // namespace Tandorel
