/*
 * Builds the two leaderboard screens, the main menu's and the one shown after a game, from the
 * same parts. Both make a card with AddListCard and let BuildList fill it with a scroll view and
 * put the LeaderboardController on the screen's object; the callers then set what differs, such as
 * the view mode, the tabs or the Continue button. The controller gets BuildRankRow as its row
 * factory. Links are set after the components are added, so the screens must be built while
 * hidden, and the menu's screen needs controller.mainMenu set beforehand.
 */
#include "Scene/Leaderboard/LeaderboardScreenBuilder.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Menus/MenuScreen.h"
#include "Scene/Theme.h"
#include "Scripts/GameController.h"
#include "Scripts/Leaderboard/LeaderboardController.h"
#include "Scripts/Leaderboard/LeaderboardTabController.h"
#include "Scripts/RankController.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

// Also the height of the stripe and the points column, which span the whole row; the badge has its
// own height of 72.
constexpr float RowHeight = 112;
constexpr float BadgeWidth = 112;
constexpr float PointsWidth = 200;
// Enough rows for the animation's window (150 places above the player, 20 below) and for the
// menu view's rows of the shipped lists.
constexpr int PoolSize = 171;
// Three tabs with gaps of 12 take 3 * 300 + 2 * 12 = 924, which must fit between the side insets.
constexpr Vec2 TabSize {300, 96};
constexpr float TabsTop = 24;
// Side margin of the tab bar and of both list cards, so their edges line up.
constexpr float ListInset = 40;

// A label placed in its own rectangle under `parent`.
Label& AddTextChild(SceneObject& parent, const std::string& name, float size, Color color, FontStyles style,
                    TextAlignment alignment)
{
    // The label fills its parent, so a caller places the text by giving the parent its rectangle.
    auto& object = parent.CreateChild(name);
    AddRect(object).Stretch();
    auto& label = AddLabel(object, "", size, color, style);
    label.Alignment = alignment;
    // Nicknames are shown through these labels; text that looks like markup must appear as typed.
    label.RichText = false;
    return label;
}

// The scroll view with its viewport and list content; the content's rows are made on first
// use. A scroll to a row brings it to the scroll view's pivot, placed at 30 % of the list's
// height: most players stand near the end of the list, and their row then shows with many
// rows above it and little empty space below.
Leaderboard::LeaderboardController& BuildList(SceneObject& screen, SceneObject& card, GameController& controller)
{
    auto& list = card.CreateChild("List");
    // Insets run left, bottom, right, top, so this keeps 20 free above and below the list inside
    // the card.
    auto& listRect = AddRect(list).Stretch({0, 20, 0, 20});
    listRect.Pivot = {0.5f, 0.3f};
    auto& scroll = list.AddComponent<ScrollRect>();
    scroll.Movement = ScrollRect::MovementType::Clamped;

    auto& viewport = list.CreateChild("Viewport");
    auto& viewportRect = AddRect(viewport).Stretch();
    viewport.AddComponent<RectMask>();
    // The list content is the viewport's first child; floating copies of a row come after it.
    auto& content = viewport.CreateChild("Rankings");
    // Full width and hung from the top edge: with the pivot at the top, the content grows
    // downwards as rows are added and its top stays put.
    auto& contentRect = AddRect(content);
    contentRect.AnchorMin = {0, 1};
    contentRect.AnchorMax = {1, 1};
    contentRect.Pivot = {0.5f, 1};
    contentRect.SizeDelta = {0, 0};
    auto& layout = content.AddComponent<VerticalLayoutGroup>();
    layout.ControlChildWidth = true;
    layout.ChildForceExpandWidth = true;
    // The content's height follows its rows, which gives the scroll view its range; the zero
    // SizeDelta above is only a start.
    content.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll.Content = &contentRect;
    scroll.Viewport = &viewportRect;

    auto& leaderboard = screen.AddComponent<Leaderboard::LeaderboardController>();
    leaderboard.gameController = &controller;
    leaderboard.rankingsRoot = &content;
    leaderboard.scrollRect = &scroll;
    // The function itself is handed over, so a change to how rows look belongs in BuildRankRow and
    // reaches both screens.
    leaderboard.rowFactory = BuildRankRow;
    leaderboard.poolSize = PoolSize;
    return leaderboard;
}

SceneObject& AddListCard(SceneObject& screen, Edges insets)
{
    auto& card = screen.CreateChild("ListCard");
    AddRect(card).Stretch(insets);
    AddCard(card, Theme::CardRadius);
    return card;
}

// Places a tab by its index: (index - 1) * 312 puts 0, 1 and 2 at -312, 0 and 312. The formula
// centres exactly three tabs; another count needs another offset.
Leaderboard::LeaderboardTabController& BuildTab(SceneObject& tabs, Difficulties difficulty, int index)
{
    // The enum's name serves as both the object's name and the visible caption, so renaming a
    // difficulty changes what players read.
    auto& tab = tabs.CreateChild(Json::EnumName(difficulty) + "Tab");
    float x = (static_cast<float>(index) - 1) * (TabSize.x + 12);
    AddRect(tab).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, TabSize);
    auto& background = tab.AddComponent<Image>();
    // Clear at first but already in the difficulty's accent, so raising the alpha alone fills the
    // tab.
    background.Color = Theme::DifficultyAccent(difficulty).WithAlpha(0);
    background.CornerRadius = TabSize.y / 2;
    auto& label = AddTextChild(tab, "Caption", Theme::BodySize, Theme::MutedInk, FontStyles::Bold, TextAlignment::Center);
    label.Text = Json::EnumName(difficulty);
    auto& button = tab.AddComponent<Button>();
    button.TargetGraphic = &background;
    auto& controller = tab.AddComponent<Leaderboard::LeaderboardTabController>();
    controller.defaultFontColor = Theme::MutedInk;
    controller.highlitedFontColor = Theme::Card;
    controller.button = &button;
    controller.buttonLabel = &label;
    controller.buttonBackground = &background;
    return controller;
}

} // namespace

// Lays a row out from both ends: stripe and badge are anchored left, points right, and the
// nickname takes the width between. The labels start empty; RankController gets them together with
// the palette.
RankController& BuildRankRow(SceneObject& parent)
{
    // Named by its place among its siblings when made, so every row has a path of its own.
    auto& row = parent.CreateChild("Rank " + std::to_string(parent.ChildCount()));
    auto& rect = AddRect(row);
    // The width is only a start: in the list, the layout group sets each row to the content's
    // width.
    rect.SizeDelta = {900, RowHeight};
    auto& background = row.AddComponent<Image>();
    background.Color = Theme::Card;
    // The row clips what it holds, so it can shrink to nothing while the list closes its gap.
    row.AddComponent<RectMask>();

    auto& dash = row.CreateChild("Dash");
    AddRect(dash).Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {10, RowHeight});
    auto& dashImage = dash.AddComponent<Image>();
    dashImage.RaycastTarget = false;

    auto& badge = row.CreateChild("Badge");
    AddRect(badge).Place({0, 0.5f}, {0, 0.5f}, {34, 0}, {BadgeWidth, 72});
    auto& badgeImage = badge.AddComponent<Image>();
    badgeImage.CornerRadius = 36;
    badgeImage.RaycastTarget = false;
    auto& position = AddTextChild(badge, "Position", Theme::CaptionSize, Theme::Ink, FontStyles::Bold, TextAlignment::Center);

    auto& name = row.CreateChild("NickName");
    auto& nameRect = AddRect(name);
    nameRect.AnchorMin = {0, 0};
    nameRect.AnchorMax = {1, 1};
    // The name starts at 34 + 112 + 28 = 174, which is 28 past the badge, and ends 240 from the
    // right, exactly where the points column begins. Changing a column's width moves the name with
    // it.
    nameRect.SetOffsetMin({34 + BadgeWidth + 28, 0});
    nameRect.SetOffsetMax({-(PointsWidth + 40), 0});
    name.AddComponent<RectMask>();
    auto& nickname = AddTextChild(name, "Text", Theme::BodySize, Theme::Ink, FontStyles::Normal, TextAlignment::Left);

    auto& points = row.CreateChild("Points");
    AddRect(points).Place({1, 0.5f}, {1, 0.5f}, {-40, 0}, {PointsWidth, RowHeight});
    auto& pointsLabel = AddTextChild(points, "Text", Theme::BodySize, Theme::Ink, FontStyles::Bold, TextAlignment::Right);

    auto& rank = row.AddComponent<RankController>();
    rank.positionText = &position;
    rank.nicknameText = &nickname;
    rank.pointsText = &pointsLabel;
    rank.rankBackground = &background;
    rank.dashBackground = &dashImage;
    rank.positionBackground = &badgeImage;
    rank.colorRankDefault = Theme::Rgb(0xE9ECF2);
    rank.colorRankGold = Theme::Rgb(0xF4C542);
    rank.colorRankSilver = Theme::Rgb(0xC3CAD4);
    rank.colorRankBronze = Theme::Rgb(0xE0A370);
    rank.colorRankLocalPlayer = Theme::Rgb(0xB9C7FD);
    // Same colour as the background set above, so a row not yet filled looks like an even one.
    rank.colorBackgroundEven = Theme::Card;
    rank.colorBackgroundOdd = Theme::Rgb(0xF6F7FA);
    rank.colorBackgroundLocalPlayer = Theme::Rgb(0xE8EDFF);
    return rank;
}

Leaderboard::LeaderboardController& BuildLeaderboardScreen(SceneObject& page, GameController& controller)
{
    // The page may come with its rectangle already made; one is added only when it is missing.
    if (!page.GetComponent<RectTransform>()) AddRect(page).Stretch();
    auto& body = page.CreateChild("Leaderboard");
    AddRect(body).Stretch({0, 0, 0, MenuScreenHeaderHeight});
    auto& tabs = body.CreateChild("Tabs");
    AddRect(tabs).Band(true, TabsTop, TabSize.y + 16, ListInset);
    auto& track = tabs.AddComponent<Image>();
    track.Color = Theme::Card;
    // The track is 96 + 16 = 112 tall, leaving 8 above and below the tabs; half of that height
    // rounds its ends.
    track.CornerRadius = (TabSize.y + 16) / 2;
    track.ShadowColor = Theme::Shadow;
    track.ShadowBlur = 10;
    auto& easy = BuildTab(tabs, Difficulties::Easy, 0);
    auto& medium = BuildTab(tabs, Difficulties::Medium, 1);
    auto& hard = BuildTab(tabs, Difficulties::Hard, 2);

    // The top inset is 24 + 96 + 16 + 28 = 164: the tab track ends at 136 and a gap of 28 follows.
    auto& card = AddListCard(body, {ListInset, 24, ListInset, TabsTop + TabSize.y + 16 + 28});
    auto& leaderboard = BuildList(page, card, controller);
    leaderboard.mainMenuView = true;
    leaderboard.easyTabController = &easy;
    leaderboard.mediumTabController = &medium;
    leaderboard.hardTabController = &hard;
    // Takes the pointer as it is now; a main menu assigned to the controller later would not reach
    // this screen.
    leaderboard.mainMenu = controller.mainMenu;
    return leaderboard;
}

Leaderboard::LeaderboardController& BuildEndOfGameLeaderboard(SceneObject& parent, GameController& controller, SceneObject& mainMenu)
{
    auto& screen = parent.CreateChild("EndOfGameLeaderboard");
    // Hidden by its own flag, so it stays closed when the scene's root is shown.
    screen.SetActive(false);
    AddRect(screen).Stretch();
    auto& paper = screen.AddComponent<Image>();
    paper.Color = Theme::Paper;

    auto& caption = screen.CreateChild("Caption");
    AddRect(caption).Band(true, 96, 56);
    auto& captionLabel = AddLabel(caption, "Leaderboard", Theme::SubtitleSize, Theme::MutedInk);
    captionLabel.RichText = false;
    auto& header = screen.CreateChild("Header");
    AddRect(header).Band(true, 156, 110);
    auto& headerLabel = AddLabel(header, "", Theme::TitleSize, Theme::Ink, FontStyles::Bold);

    // The header ends at 156 + 110 = 266 and Continue reaches up to 80 + 140 = 220, so the insets
    // of 300 and 250 leave gaps of 34 and 30.
    auto& card = AddListCard(screen, {ListInset, 250, ListInset, 300});
    auto& leaderboard = BuildList(screen, card, controller);
    leaderboard.mainMenuView = false;
    leaderboard.headerLabel = &headerLabel;
    leaderboard.mainMenu = &mainMenu;

    auto& continueObject = screen.CreateChild("ContinueButton");
    AddRect(continueObject).Place({0.5f, 0}, {0.5f, 0}, {0, 80}, {640, 140});
    leaderboard.continueButton = &AddPillButton(continueObject, "Continue", Theme::Accent, Theme::Card, Theme::SubtitleSize);
    // The back key leaves as Continue does.
    screen.AddComponent<BackKeyButton>().button = leaderboard.continueButton;

    // Only this screen is linked to the game controller; the menu's one is handed back to its
    // caller instead.
    controller.leaderboardController = &leaderboard;
    return leaderboard;
}

} // namespace Tandorel
