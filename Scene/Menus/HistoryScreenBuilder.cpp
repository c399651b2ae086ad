/*
 * Builds the two lists of the history screen as templates and wiring, without game data. Each list
 * is a controller on its own row column, holding one prefab for a filled row, one for an empty
 * row, the object that receives the rows and the game controller. Filled rows carry blank labels
 * and uncoloured difficulty images whose pointers are stored in a HistoryEntryController, so the
 * texts and colours can be set later through that view.
 */
#include "Scene/Menus/HistoryScreenBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Menus/MenuScreen.h"
#include "Scene/Menus/ScrollColumn.h"
#include "Scene/Theme.h"
#include "Scripts/History/HistoryEntryController.h"
#include "Scripts/History/HistoryGamesController.h"
#include "Scripts/History/HistoryPersonalBestController.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr float RowHeight = 138;
constexpr float RowGap = 18;
constexpr Vec2 ChipSize {176, 58};

std::unique_ptr<SceneObject> MakeFilledRow()
{
    auto row = std::make_unique<SceneObject>("HistoryRow");
    AddRect(*row);
    row->AddComponent<LayoutElement>().PreferredHeight = RowHeight;
    AddCard(*row, 26);
    auto& view = row->AddComponent<HistoryEntryController>();
    view.colorEasy = Theme::EasyAccent;
    view.colorMedium = Theme::MediumAccent;
    view.colorHard = Theme::HardAccent;

    auto& accent = row->CreateChild("Accent");
    // 102 units tall in a 138-unit row, which leaves 18 above and below the strip.
    AddRect(accent).Place({0, 0.5f}, {0, 0.5f}, {0, 0}, {12, RowHeight - 36});
    auto& strip = accent.AddComponent<Image>();
    strip.CornerRadius = 6;
    strip.RaycastTarget = false;

    auto& chip = row->CreateChild("Difficulty");
    // The chip ends at 36 + 176 = 212 from the left and the time label starts at 236, so a chip
    // more than 24 units wider would run into it.
    AddRect(chip).Place({0, 1}, {0, 1}, {36, -22}, ChipSize);
    auto& pill = chip.AddComponent<Image>();
    pill.CornerRadius = ChipSize.y / 2;
    pill.RaycastTarget = false;
    auto& chipText = chip.CreateChild("Text");
    AddRect(chipText).Stretch();
    view.difficultyText = &AddLabel(chipText, "", 28, Theme::Card, FontStyles::Bold);
    // Neither image gets a colour here; listing both lets the view tint the strip and the pill
    // alike.
    view.difficultyColors = {&strip, &pill};

    auto& date = row->CreateChild("Date");
    AddRect(date).Place({0, 0}, {0, 0}, {38, 16}, {520, 48});
    view.dateText = &AddLabel(date, "", 30, Theme::MutedInk);
    view.dateText->Alignment = TextAlignment::Left;

    auto& time = row->CreateChild("Time");
    AddRect(time).Place({0, 1}, {0, 1}, {236, -18}, {240, 66});
    view.timeText = &AddLabel(time, "", 44, Theme::Ink, FontStyles::Bold);
    view.timeText->Alignment = TextAlignment::Left;

    auto& word = row->CreateChild("FinalWord");
    AddRect(word).Place({1, 0.5f}, {1, 0.5f}, {-36, 0}, {380, 70});
    view.finalWordText = &AddLabel(word, "", 40, Theme::Ink, FontStyles::Bold);
    view.finalWordText->Alignment = TextAlignment::Right;
    // A closing word is the board's own letters, never markup.
    view.finalWordText->RichText = false;
    return row;
}

// As tall as a filled row, so a placeholder takes the same space in the list.
std::unique_ptr<SceneObject> MakeEmptyRow(const std::string& text)
{
    auto row = std::make_unique<SceneObject>("EmptyRow");
    AddRect(*row);
    row->AddComponent<LayoutElement>().PreferredHeight = RowHeight;
    auto& background = row->AddComponent<Image>();
    background.Color = Theme::PaperEdge.WithAlpha(0.45f);
    background.CornerRadius = 26;
    background.RaycastTarget = false;
    auto& caption = row->CreateChild("Text");
    AddRect(caption).Stretch();
    AddLabel(caption, text, Theme::BodySize, Theme::MutedInk);
    return row;
}

void AddSectionTitle(SceneObject& column, const std::string& name, const std::string& title)
{
    auto& heading = AddColumnItem(column, name, 84);
    auto& label = AddLabel(heading, title, Theme::SubtitleSize, Theme::Ink, FontStyles::Bold);
    label.Alignment = TextAlignment::BottomLeft;
}

// List needs the four fields assigned below; the two history controllers share this code through
// the template, without needing a common base.
template <class List>
List& AddList(SceneObject& column, const std::string& name, const std::string& emptyText, GameController& controller)
{
    auto& rows = AddRowColumn(column, name, RowGap);
    auto& list = rows.AddComponent<List>();
    list.filledRowTemplate = Prefab(MakeFilledRow);
    // The text is captured by value: emptyText refers to a temporary made from the caller's
    // literal, which is gone by the time a stored maker runs later.
    list.emptyRowTemplate = Prefab([emptyText] { return MakeEmptyRow(emptyText); });
    list.entriesRoot = &rows;
    list.gameController = &controller;
    return list;
}

} // namespace

HistoryScreen BuildHistoryScreen(const MenuScreen& screen, GameController& controller)
{
    HistoryScreen out;
    ScrollColumn column = AddScrollColumn(*screen.body, RowGap, {48, 48, 48, 0});
    // Titles and lists are added in reading order, as the column stacks its items in the order
    // they are created.
    AddSectionTitle(*column.content, "BestsTitle", "Personal bests");
    out.personalBests = &AddList<HistoryPersonalBestController>(*column.content, "PersonalBests", "No best time yet", controller);
    AddSectionTitle(*column.content, "GamesTitle", "Last games");
    out.lastGames = &AddList<HistoryGamesController>(*column.content, "LastGames", "No game yet", controller);
    return out;
}

} // namespace Tandorel
