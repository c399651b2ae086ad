/*
 * Assembles the game screen and its popups and wires them to the GameController. BuildGameScreen
 * stacks the top bar, active word, board, word list and banner as bands, and the local helpers
 * build one popup or widget each. Order matters for two reasons: what a builder takes by reference
 * must exist before it runs, and later siblings are drawn over earlier ones. Links run both ways,
 * as the small controllers point at the GameController and it receives the clock, tip, selection,
 * boards and onboarding popup.
 */
#include "Scene/Game/GameScreenBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/LineRenderer.h"
#include "Scene/Common/CardColumn.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Game/BoardViewBuilder.h"
#include "Scene/Game/GameEndBuilder.h"
#include "Scene/Game/WordInfoBuilder.h"
#include "Scene/Game/WordListBuilder.h"
#include "Scene/Services/ServiceOverlays.h"
#include "Scene/Theme.h"
#include "Scripts/Game/Selection/WordSelectionController.h"
#include "Scripts/GameController.h"
#include "Scripts/Popups/PopupButtons.h"
#include "Scripts/TimerController.h"
#include "Scripts/TipController.h"
#include "Scripts/WordInfo/WordFooterController.h"
#include "Scripts/WordInfo/WordInfoController.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

// The upper bands follow one another without overlap: bar 36 to 148, active word 168 to 264, board
// 272 to 1372, word list 1388 to 1688. The banner alone is measured from the bottom, so check the
// neighbours when moving a band.
constexpr float SideInset = 40;
constexpr float TopBarTop = 36;
constexpr float TopBarHeight = 112;
constexpr float ActiveWordTop = 168;
constexpr float ActiveWordHeight = 96;
constexpr float BoardTop = 272;
constexpr float BoardHeight = 1100;
constexpr float WordListTop = 1388;
constexpr float WordListHeight = 300;
constexpr float BannerHeight = 104;
// The bottom of the screen is kept free for the banner advertisement.
constexpr float BannerBottom = ServiceOverlays::BannerStripHeight + 8;

// Each item's pivot equals its anchor, so it hugs the left edge, the centre or the right edge.
// Together they take 220 + 360 + 220 = 800 of the 1000 units between the insets. The back and tip
// controllers keep pointers to the popups, which must therefore exist already.
void BuildTopBar(SceneObject& bar, GameController& controller, SceneObject& returnToMenuPopup, SceneObject& adFailPopup)
{
    auto& back = bar.CreateChild("BackButton");
    AddRect(back).Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {220, 96});
    auto& backButton = AddPillButton(back, "\u2039 Menu", Theme::Card, Theme::Ink);
    auto& backController = back.AddComponent<BackButtonController>();
    backController.button = &backButton;
    backController.returnToMenuPopup = &returnToMenuPopup;
    backController.gameController = &controller;
    // The back key asks whether to leave, as the button does.
    back.AddComponent<BackKeyButton>().button = &backButton;

    auto& clock = bar.CreateChild("Clock");
    AddRect(clock).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {360, 96});
    auto& clockLabel = AddLabel(clock, "00:00:00", 60, Theme::Ink, FontStyles::Bold);
    auto& timer = clock.AddComponent<TimerController>();
    timer.label = &clockLabel;
    timer.gameController = &controller;
    controller.timerController = &timer;

    auto& tip = bar.CreateChild("TipButton");
    AddRect(tip).Place({1, 0.5f}, {1, 0.5f}, {0, 0}, {220, 96});
    auto& tipButton = AddPillButton(tip, "Tip", Theme::Accent, Theme::Card);
    auto& tipController = tip.AddComponent<TipController>();
    tipController.gameController = &controller;
    tipController.button = &tipButton;
    tipController.adFailPopup = &adFailPopup;
    controller.tipController = &tipController;
}

SceneObject& BuildOnboarding(SceneObject& popups, GameController& controller)
{
    Modal modal = AddModal(popups, "Onboarding", {920, 700}, false);
    SceneObject* popup = modal.popup;
    auto& card = *modal.card;
    CardColumn lines(card, 56, 56);
    lines.AddText("Title", "How to play", Theme::SubtitleSize + 14, Theme::Ink, FontStyles::Bold);
    lines.Skip(28);
    lines.AddText("Text",
                  "Find every word of the list in the grid. Drag from a word's first letter to its last, or tap the "
                  "first letter and then the last. Words run in all eight directions, backwards too.",
                  Theme::BodySize + 2, Theme::MutedInk);
    // The 214 units kept below the text are a gap of 48, the button's height of 110 and its
    // distance of 56 from the card's foot. The last two repeat the numbers in Place below and must
    // change with them.
    lines.Finish(48 + 110 + 56);
    auto& ok = card.CreateChild("PlayButton");
    AddRect(ok).Place({0.5f, 0}, {0.5f, 0}, {0, 56}, {460, 110});
    auto& button = AddPillButton(ok, "Let's play", Theme::Accent, Theme::Card, 44);
    auto& finish = ok.AddComponent<FinishOnboardingController>();
    finish.button = &button;
    finish.popup = popup;
    finish.gameController = &controller;
    return *popup;
}

SceneObject& BuildAdFailPopup(SceneObject& popups)
{
    Modal modal = AddModal(popups, "AdFailPopup", {880, 520}, false);
    SceneObject* popup = modal.popup;
    auto& card = *modal.card;
    CardColumn lines(card, 56, 56);
    lines.AddText("Title", "No tip right now", Theme::SubtitleSize + 8, Theme::Ink, FontStyles::Bold);
    lines.Skip(24);
    lines.AddText("Text", "A tip is paid for by a short video, and none is available at the moment. Please try again later.",
                  Theme::BodySize, Theme::MutedInk);
    lines.Finish(48 + 104 + 50);
    auto& ok = card.CreateChild("OkButton");
    AddRect(ok).Place({0.5f, 0}, {0.5f, 0}, {0, 50}, {360, 104});
    auto& button = AddPillButton(ok, "OK", Theme::Accent, Theme::Card, 42);
    auto& close = ok.AddComponent<ClosePopupController>();
    close.button = &button;
    close.popup = popup;
    // The back key is tied to the OK button, so both ways of leaving the popup go through the same
    // ClosePopupController.
    popup->AddComponent<BackKeyButton>().button = &button;
    return *popup;
}

SceneObject& BuildReturnToMenu(SceneObject& popups, GameController& controller)
{
    Modal modal = AddModal(popups, "ReturnToMenuPopup", {900, 560}, false);
    SceneObject* popup = modal.popup;
    auto& card = *modal.card;
    CardColumn lines(card, 56, 56);
    lines.AddText("Title", "Leave this game?", Theme::SubtitleSize + 8, Theme::Ink, FontStyles::Bold);
    lines.Skip(24);
    lines.AddText("Text", "The board is given up: it scores nothing and does not come back.", Theme::BodySize, Theme::MutedInk);
    lines.Finish(48 + 104 + 56);
    auto& yes = card.CreateChild("YesButton");
    // The two buttons have their pivots at the lower corners that face each other, 16 to either
    // side of the middle. That makes a gap of 32 and takes 2 * 360 + 32 = 752 of the card's 900
    // width.
    AddRect(yes).Place({0.5f, 0}, {1, 0}, {-16, 56}, {360, 104});
    auto& yesButton = AddPillButton(yes, "Leave", Theme::HardAccent, Theme::Card, 42);
    auto& cancel = card.CreateChild("CancelButton");
    AddRect(cancel).Place({0.5f, 0}, {0, 0}, {16, 56}, {360, 104});
    auto& cancelButton = AddPillButton(cancel, "Keep playing", Theme::Accent, Theme::Card, 40);
    auto& ask = popup->AddComponent<ReturnToMenuController>();
    ask.gameController = &controller;
    ask.yesButton = &yesButton;
    ask.cancelButton = &cancelButton;
    // The back key answers with Cancel, not Leave, so pressing it once to open this popup and once
    // more does not give the board up.
    popup->AddComponent<BackKeyButton>().button = &cancelButton;
    return *popup;
}

// The selection line over the grid: the accent while the selection runs straight, green after a
// found word, red off the line or when rejected.
WordSelectionController& BuildSelection(SceneObject& root, GameController& controller, Label& activeWord)
{
    auto& object = root.CreateChild("Selection");
    AddRect(object).Stretch();
    auto& line = object.AddComponent<LineRenderer>();
    line.Enabled = false;
    line.Width = 64;
    auto& selection = object.AddComponent<WordSelectionController>();
    selection.lineRenderer = &line;
    selection.gameController = &controller;
    selection.activeWord = &activeWord;
    // The three colours are partly transparent because the line lies over the grid and the letters
    // have to stay readable through it.
    selection.activeColor = Theme::Accent.WithAlpha(0.38f);
    selection.validColor = Theme::EasyAccent.WithAlpha(0.5f);
    selection.invalidColor = Theme::HardAccent.WithAlpha(0.42f);
    controller.wordSelectionController = &selection;
    return selection;
}

} // namespace

GameScreen BuildGameScreen(SceneObject& screenParent, SceneObject& popupParent, GameController& controller)
{
    GameScreen screen;
    auto& root = screenParent.CreateChild("GameScreen");
    AddRect(root).Stretch();
    screen.root = &root;

    // The popups come first because the top bar's buttons take two of them by reference.
    screen.onboarding = &BuildOnboarding(popupParent, controller);
    screen.adFailPopup = &BuildAdFailPopup(popupParent);
    screen.returnToMenuPopup = &BuildReturnToMenu(popupParent, controller);
    controller.onboardingStart = screen.onboarding;

    auto& bar = root.CreateChild("TopBar");
    AddRect(bar).Band(true, TopBarTop, TopBarHeight, SideInset);
    BuildTopBar(bar, controller, *screen.returnToMenuPopup, *screen.adFailPopup);
    screen.topBar = &bar;

    auto& word = root.CreateChild("ActiveWord");
    AddRect(word).Band(true, ActiveWordTop, ActiveWordHeight, SideInset);
    screen.activeWord = &AddLabel(word, "", 60, Theme::Accent, FontStyles::Bold);

    auto& board = root.CreateChild("BoardArea");
    AddRect(board).Band(true, BoardTop, BoardHeight, SideInset);
    screen.boardArea = &board;

    // Drawn over the grid.
    auto& selection = BuildSelection(root, controller, *screen.activeWord);
    // Pairs a difficulty with the address of the GameController member for its board, so that one
    // loop can build the three boards and fill the right link each time.
    struct Slot {
        Difficulties difficulty;
        BoardController** link;
    };
    for (Slot slot : {Slot {Difficulties::Easy, &controller.easyBoardController},
                      Slot {Difficulties::Medium, &controller.mediumBoardController},
                      Slot {Difficulties::Hard, &controller.hardBoardController}}) {
        // The size repeats the BoardArea band, 1080 - 2 * 40 = 1000 by 1100. It is below
        // BoardViewMaxWidth, 1080 - 2 * 32 = 1016, so the view is not narrowed; with a SideInset
        // under 32 it would be.
        BoardView view = BuildBoardView(board, slot.difficulty, &selection, {1080 - 2 * SideInset, BoardHeight});
        // BuildBoardView returns an active view, and the three share one area, so each is hidden
        // here until the game shows the one it plays.
        view.root->SetActive(false);
        *slot.link = view.controller;
    }

    // The fireworks burst over the board and go on over the end panel when it opens; the word
    // popup opens over both.
    auto& wordInfo = BuildWordInfoPopup(popupParent, controller);
    BuildGameEndPanel(popupParent, controller, wordInfo);
    BuildFireworks(popupParent, controller);
    // The end panel takes the word popup by reference, so the popup is built earlier, yet it must
    // be drawn last. If popupParent began empty and each builder added one child, this moves it
    // from index 3 to 5.
    wordInfo.Object().SetSiblingIndex(static_cast<int>(popupParent.ChildCount()) - 1);
    auto& list = root.CreateChild("WordListArea");
    AddRect(list).Band(true, WordListTop, WordListHeight, SideInset);
    // The area's band must be set before this call, because the word list reads the area's width
    // for its line template.
    BuildWordList(list, controller, &wordInfo);
    screen.wordListArea = &list;

    auto& banner = root.CreateChild("Banner");
    // With false the band is measured from the bottom, which keeps the banner just above the
    // advertisement strip whatever the screen's height.
    AddRect(banner).Band(false, BannerBottom, BannerHeight, SideInset);
    BuildFoundWordBanner(banner, controller);
    screen.banner = &banner;
    return screen;
}

} // namespace Tandorel
