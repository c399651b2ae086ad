/*
 * Builds the statistics screen: a strip of two tabs over two pages that share one area, and a
 * popup with the words of one language by category. Each language gets a progression row on the
 * words page and a row of three difficulty bars on the games page. The progression rows of the
 * languages and of the popup's categories come from the same helper, with other measures. The
 * builder leaves figures at their starting values and links the row controllers to
 * StatsController, which also receives the game controller, the tabs, the pages and the popup's
 * controller.
 */
#include "Scene/Menus/StatsScreenBuilder.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"
#include "Scene/MainMenu/Flags.h"
#include "Scene/Menus/MenuPopup.h"
#include "Scene/Menus/MenuScreen.h"
#include "Scene/Menus/NewGameBuilder.h"
#include "Scene/Menus/ScrollColumn.h"
#include "Scene/Theme.h"
#include "Scripts/Stats/StatsController.h"
#include "Scripts/Stats/StatsDifficultyController.h"
#include "Scripts/Stats/StatsLanguageController.h"
#include "Scripts/Stats/StatsProgressionController.h"
#include "Scripts/Stats/StatsProgressionDetailController.h"
#include "Scripts/TabController.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr float TabsHeight = 96;
constexpr Vec2 TabSize {312, 80};
constexpr float RowGap = 18;
constexpr float ProgressionRowHeight = 214;
constexpr float CategoryRowHeight = 160;
constexpr float GamesRowHeight = 184;
constexpr Vec2 FlagSize {120, 80};
constexpr float TextLeft = 184;
constexpr float BarHeight = 14;

// A picture with a hairline frame, pinned at the left of a row.
Image& AddPicture(SceneObject& row, Vec2 anchor, Vec2 position, Vec2 size, float radius)
{
    auto& frame = row.CreateChild("PictureFrame");
    // The frame is 6 units larger each way and starts 3 further left. As the pivot is halfway up,
    // it shows as an even border of 3 on every side, and its radius grows by the same 3 to keep
    // the corners parallel.
    AddRect(frame).Place(anchor, {0, 0.5f}, position - Vec2 {3, 0}, size + Vec2 {6, 6});
    auto& hairline = frame.AddComponent<Image>();
    hairline.Color = Theme::PaperEdge;
    hairline.CornerRadius = radius + 3;
    hairline.RaycastTarget = false;
    auto& picture = row.CreateChild("Flag");
    AddRect(picture).Place(anchor, {0, 0.5f}, position, size);
    auto& image = picture.AddComponent<Image>();
    image.CornerRadius = radius;
    image.PreserveAspect = true;
    image.RaycastTarget = false;
    return image;
}

// A rounded bar across a row from `left` to `right` units in from its sides, `bottom` up from
// its foot; its fill is the child whose right edge follows the progression.
SceneObject& AddProgressBar(SceneObject& row, float left, float right, float bottom, Color fill, RectTransform*& fillment)
{
    auto& bar = row.CreateChild("ProgressBar");
    auto& rect = AddRect(bar);
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 0};
    rect.Pivot = {0.5f, 0};
    // The anchors span the row, so the size is what to take off its width and the position is the
    // shift of its centre. With 184 on the left and 32 on the right, a row of 1000 gives a bar 784
    // wide, moved 76 to the right: it runs from 184 to 968.
    rect.SizeDelta = {-(left + right), BarHeight};
    rect.AnchoredPosition = {(left - right) / 2, bottom};
    auto& track = bar.AddComponent<Image>();
    track.Color = Theme::PaperEdge.WithAlpha(0.6f);
    track.CornerRadius = BarHeight / 2;
    track.RaycastTarget = false;
    auto& filled = bar.CreateChild("Fill");
    auto& fillRect = AddRect(filled);
    fillRect.AnchorMin = {0, 0};
    // With no size of its own, the fill is as wide as its anchors say: a right anchor of 0.5
    // covers half the track at any row width. It starts at the controller's minimum and not at
    // zero.
    fillRect.AnchorMax = {StatsProgressionController::MinimumFill, 1};
    fillRect.SizeDelta = {0, 0};
    auto& fillImage = filled.AddComponent<Image>();
    fillImage.Color = fill;
    fillImage.CornerRadius = BarHeight / 2;
    fillImage.RaycastTarget = false;
    fillment = &fillRect;
    return bar;
}

// Where the figures of a progression row stand, in units from its edges.
struct RowMetrics {
    float titleTop;
    float titleSize;
    float labelSize;
    float labelTop;    // the label's area, from the row's top
    float labelBottom; // and from its foot
    float barBottom;
};
// Checked against the row's height of 214: the label's area runs from 84 to 170 below the top, and
// the bar takes 24 to 38 above the foot, 6 units below that area. A change to the row's height or
// to BarHeight needs these figures looked at again.
constexpr RowMetrics LanguageRowMetrics {22, Theme::BodySize, 28, 84, 44, 24};
// The same layout squeezed into 160 units: the title's box is 32 + 14 high and ends at 60, exactly
// where the label's area begins. That area ends 36 above the foot, 4 over the top of the bar.
constexpr RowMetrics CategoryRowMetrics {14, 32, 25, 60, 36, 18};

// The figures of a progression row: its title, the rich-text label and the bar.
StatsProgressionController& AddProgressionFigures(SceneObject& row, const std::string& title, const RowMetrics& at, Color fill)
{
    auto& name = row.CreateChild("Name");
    AddRect(name).Place({0, 1}, {0, 1}, {TextLeft, -at.titleTop}, {620, at.titleSize + 14});
    AddLabel(name, title, at.titleSize, Theme::Ink, FontStyles::Bold).Alignment = TextAlignment::Left;

    // The label stands centred in its area; it moves up a little while the bar is shown.
    auto& area = row.CreateChild("TextArea");
    AddRect(area).Stretch({TextLeft, at.labelBottom, 32, at.labelTop});
    auto& text = area.CreateChild("Label");
    AddRect(text).Stretch();
    auto& label = AddLabel(text, "No entries yet", at.labelSize, Theme::MutedInk);
    label.Alignment = TextAlignment::Left;

    auto& view = row.AddComponent<StatsProgressionController>();
    view.label = &label;
    // The call also sets `progressBarFillment`, which it takes by reference, so the view has both
    // the bar and its fill after this line. The bar starts hidden, in keeping with the label's
    // text for a row without entries.
    view.progressBar = &AddProgressBar(row, TextLeft, 32, at.barBottom, fill, view.progressBarFillment);
    view.progressBar->SetActive(false);
    return view;
}

// The whole row is the button. Its card is the target graphic and, unlike the cards of the games
// rows, keeps its raycast setting, while the pictures and bars on it let the pointer through.
StatsProgressionController& BuildLanguageRow(SceneObject& column, Languages language)
{
    auto& row = AddColumnItem(column, Json::EnumName(language), ProgressionRowHeight);
    auto& card = AddCard(row, 26);
    auto& flag = AddPicture(row, {0, 0.5f}, {32, 0}, FlagSize, 10);
    flag.Sprite = FlagSprite(language);
    auto& view = AddProgressionFigures(row, NativeLanguageName(language), LanguageRowMetrics, Theme::Accent);
    view.language = language;
    view.flag = &flag;
    auto& button = row.AddComponent<Button>();
    button.TargetGraphic = &card;
    view.button = &button;
    return view;
}

// The key serves three times: as the object's name, as the title the player reads and as the
// category the controller looks after. The icon goes into the view's `flag`, the member that holds
// the flag in a language row. No button is linked, as these rows lead nowhere further.
StatsProgressionController& BuildCategoryRow(SceneObject& column, const std::string& key)
{
    auto& row = AddColumnItem(column, key, CategoryRowHeight);
    auto& background = row.AddComponent<Image>();
    background.Color = Theme::Paper;
    background.CornerRadius = 22;
    background.RaycastTarget = false;
    const Color color = CategoryColor(key);
    auto& badge = row.CreateChild("Badge");
    AddRect(badge).Place({0, 0.5f}, {0, 0.5f}, {40, 0}, {96, 96});
    auto& circle = badge.AddComponent<Image>();
    circle.Color = color;
    circle.CornerRadius = 48;
    circle.RaycastTarget = false;
    auto& icon = badge.CreateChild("Icon");
    AddRect(icon).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    auto& picture = icon.AddComponent<Image>();
    picture.Sprite = CategoryIcon(key);
    picture.RaycastTarget = false;
    auto& view = AddProgressionFigures(row, key, CategoryRowMetrics, color);
    view.category = key;
    view.flag = &picture;
    return view;
}

// One line of a games row: caption, track with its bar, and count. The line keeps the same side
// distances as the progression bars, 184 on the left and 32 on the right, and `top` is how far it
// stands below the row's top.
StatsDifficultyController& BuildGamesCell(SceneObject& row, const std::string& name, Color color, float top)
{
    auto& line = row.CreateChild(name);
    auto& rect = AddRect(line);
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0.5f, 1};
    rect.SizeDelta = {-(TextLeft + 32), 40};
    rect.AnchoredPosition = {(TextLeft - 32) / 2, -top};

    auto& caption = line.CreateChild("Difficulty");
    AddRect(caption).Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {130, 40});
    AddLabel(caption, name, 26, Theme::MutedInk).Alignment = TextAlignment::Left;

    auto& track = line.CreateChild("Track");
    auto& trackRect = AddRect(track);
    trackRect.AnchorMin = {0, 0.5f};
    trackRect.AnchorMax = {1, 0.5f};
    // The track leaves 140 units on the left for the caption, which is 130 wide, and 90 on the
    // right for the count, which is 80 wide, so 10 stay free at either end. The shift of 25 to the
    // right makes up for the unequal sides.
    trackRect.SizeDelta = {-(140 + 90), 22};
    trackRect.AnchoredPosition = {(140 - 90) / 2.0f, 0};
    auto& trackImage = track.AddComponent<Image>();
    trackImage.Color = Theme::PaperEdge.WithAlpha(0.5f);
    trackImage.CornerRadius = 11;
    trackImage.RaycastTarget = false;
    auto& figure = track.CreateChild("Bar");
    auto& figureRect = AddRect(figure).Stretch();
    // The bar's length is its horizontal scale, so the pivot has to be on the left edge: the bar
    // then grows to the right from a fixed start. With the pivot in the middle it would spread
    // both ways.
    figureRect.Pivot = {0, 0.5f};
    figureRect.AnchoredPosition = {0, 0};
    figureRect.LocalScale.x = StatsDifficultyController::StartScale;
    auto& bar = figure.AddComponent<Image>();
    bar.Color = color;
    bar.CornerRadius = 11;
    bar.RaycastTarget = false;

    auto& count = line.CreateChild("Count");
    AddRect(count).Place({1, 0.5f}, {1, 0.5f}, {0, 0}, {80, 40});
    auto& label = AddLabel(count, "0", 30, Theme::Ink, FontStyles::Bold);
    label.Alignment = TextAlignment::Right;

    auto& cell = line.AddComponent<StatsDifficultyController>();
    cell.container = &rect;
    cell.figure = &figure;
    cell.label = &label;
    return cell;
}

StatsLanguageController& BuildGamesRow(SceneObject& column, Languages language)
{
    auto& row = AddColumnItem(column, Json::EnumName(language), GamesRowHeight);
    AddCard(row, 26).RaycastTarget = false;
    auto& flag = AddPicture(row, {0, 1}, {32, -64}, FlagSize, 10);
    flag.Sprite = FlagSprite(language);
    auto& name = row.CreateChild("Name");
    AddRect(name).Place({0, 0}, {0, 0}, {20, 18}, {150, 40});
    AddLabel(name, NativeLanguageName(language), 24, Theme::MutedInk);

    auto& view = row.AddComponent<StatsLanguageController>();
    view.language = language;
    // The lines are 40 high and start 48 apart, so they cover 24 to 64, 72 to 112 and 120 to 160.
    // That leaves 24 units under the last one in the row of 184, the same as above the first.
    view.easyDificulty = &BuildGamesCell(row, "Easy", Theme::EasyAccent, 24);
    view.mediumDificulty = &BuildGamesCell(row, "Medium", Theme::MediumAccent, 72);
    view.hardDificulty = &BuildGamesCell(row, "Hard", Theme::HardAccent, 120);
    return view;
}

// The clear image on the tab itself takes the presses, and the visible pill is a child that
// ignores the pointer. The tab therefore stays pressable over its whole size whatever its
// controller does with the pill.
TabController& BuildTab(SceneObject& tabs, const std::string& name, const std::string& caption, float x)
{
    auto& tab = tabs.CreateChild(name);
    AddRect(tab).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {x, 0}, TabSize);
    auto& hit = tab.AddComponent<Image>();
    hit.Color = Color::Transparent;
    auto& pill = tab.CreateChild("Background");
    AddRect(pill).Stretch();
    auto& background = AddCard(pill, TabSize.y / 2);
    background.ShadowBlur = 8;
    background.ShadowOffset = {0, -3};
    background.RaycastTarget = false;
    auto& text = tab.CreateChild("Caption");
    AddRect(text).Stretch();
    auto& label = AddLabel(text, caption, Theme::BodySize, Theme::MutedInk, FontStyles::Bold);
    auto& button = tab.AddComponent<Button>();
    button.TargetGraphic = &hit;
    auto& controller = tab.AddComponent<TabController>();
    controller.defaultFontColor = Theme::MutedInk;
    controller.highlitedFontColor = Theme::Accent;
    controller.button = &button;
    controller.buttonLabel = &label;
    controller.buttonBackground = &background;
    return controller;
}

// Its height of 56 is matched by the hint that BuildStatsScreen places by hand over the games
// list.
void AddHint(SceneObject& column, const std::string& text)
{
    auto& hint = AddColumnItem(column, "Hint", 56);
    AddLabel(hint, text, 30, Theme::MutedInk).Alignment = TextAlignment::Left;
}

StatsProgressionDetailController& BuildDetail(SceneObject& popups)
{
    Modal modal = AddMenuPopup(popups, "StatsDetail", {960, 1780});
    auto& card = *modal.card;
    auto& flagFrame = card.CreateChild("FlagFrame");
    // The frame starts 3 units above the flag and is 6 larger each way, the same border of 3 that
    // AddPicture gives. It is written out here because both hang from the card's top centre.
    AddRect(flagFrame).Place({0.5f, 1}, {0.5f, 1}, {0, -53}, {171, 116});
    auto& hairline = flagFrame.AddComponent<Image>();
    hairline.Color = Theme::PaperEdge;
    hairline.CornerRadius = 15;
    hairline.RaycastTarget = false;
    auto& flag = card.CreateChild("Flag");
    AddRect(flag).Place({0.5f, 1}, {0.5f, 1}, {0, -56}, {165, 110});
    auto& picture = flag.AddComponent<Image>();
    picture.CornerRadius = 12;
    picture.PreserveAspect = true;
    picture.RaycastTarget = false;
    auto& title = card.CreateChild("Title");
    AddRect(title).Band(true, 186, 70, 60);
    AddLabel(title, "Words by category", Theme::SubtitleSize + 8, Theme::Ink, FontStyles::Bold);

    auto& list = card.CreateChild("Categories");
    // The title ends 256 units below the top, and the list begins 20 further down.
    AddRect(list).Stretch({40, 30, 40, 276});
    auto& rows = AddRowColumn(list, "Rows", 12);
    auto& detail = modal.popup->AddComponent<StatsProgressionDetailController>();
    detail.flag = &picture;
    // The card has 1780 - 276 - 30 = 1474 units for the list, and eight rows of 160 with seven
    // gaps of 12 take 1364. The list does not scroll, so a ninth row, at 1536, would run out of
    // its area. "Mixed" gets no row. The key is turned into a string for the test because
    // comparing two char pointers would compare addresses and not text.
    for (const char* key : CategoryKeys)
        if (std::string(key) != "Mixed") detail.categories.push_back(&BuildCategoryRow(rows, key));
    return detail;
}

} // namespace

StatsScreen BuildStatsScreen(const MenuScreen& screen, SceneObject& popups, GameController& controller)
{
    StatsScreen out;
    auto& body = *screen.body;
    auto& stats = body.AddComponent<StatsController>();
    stats.gameController = &controller;
    out.controller = &stats;

    auto& tabs = body.CreateChild("Tabs");
    // Two tabs of 312 and 16 more make a strip 640 wide. The tabs' centres stand 160 to either
    // side of the middle, which leaves 8 units between them and 4 at each end.
    AddRect(tabs).Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {TabSize.x * 2 + 16, TabsHeight});
    auto& track = tabs.AddComponent<Image>();
    track.Color = Theme::PaperEdge.WithAlpha(0.55f);
    track.CornerRadius = TabsHeight / 2;
    track.RaycastTarget = false;
    stats.progressionTab = &BuildTab(tabs, "WordsTab", "Words", -(TabSize.x / 2 + 4));
    stats.counterTab = &BuildTab(tabs, "GamesTab", "Games", TabSize.x / 2 + 4);

    // Both pages are stretched over the same area, 16 units below the strip, so just one of them
    // may be active at a time. Each is handed to the controller next to the tab it belongs to.
    auto& words = body.CreateChild("Words");
    AddRect(words).Stretch({0, 0, 0, TabsHeight + 16});
    ScrollColumn wordColumn = AddScrollColumn(words, RowGap, {48, 48, 48, 0});
    // Here the hint is the first item of the column and scrolls away with the rows, while on the
    // games page it stands above the list and stays in view.
    AddHint(*wordColumn.content, "Different words found in finished games");
    stats.progressionContent = &words;

    auto& games = body.CreateChild("Games");
    AddRect(games).Stretch({0, 0, 0, TabsHeight + 16});
    auto& gamesHint = games.CreateChild("Hint");
    AddRect(gamesHint).Band(true, 0, 56, 48);
    AddLabel(gamesHint, "Finished games at each difficulty", 30, Theme::MutedInk).Alignment = TextAlignment::Left;
    auto& gamesArea = games.CreateChild("List");
    // The 74 units are the hint's 56 and a RowGap of 18, so the first row starts at the same
    // height on both pages.
    AddRect(gamesArea).Stretch({0, 0, 0, 74});
    ScrollColumn gameColumn = AddScrollColumn(gamesArea, RowGap, {48, 48, 48, 0});
    // The words page is the one showing at first, and the rows below are added to this page while
    // it is hidden.
    games.SetActive(false);
    stats.counterContent = &games;

    // The cast needs the values of Languages to run from 0 to LanguageCount - 1 without a gap.
    // Both vectors are filled in the same pass, so one index means the same language in each, and
    // the rows on both pages stand in the order of the enum.
    for (int i = 0; i < LanguageCount; ++i) {
        auto language = static_cast<Languages>(i);
        stats.progressionControllers.push_back(&BuildLanguageRow(*wordColumn.content, language));
        stats.languageControllers.push_back(&BuildGamesRow(*gameColumn.content, language));
    }
    // One popup serves all the language rows, so it is built once, outside the loop, with its flag
    // picture still empty.
    out.detail = &BuildDetail(popups);
    stats.detailController = out.detail;
    return out;
}

} // namespace Tandorel
