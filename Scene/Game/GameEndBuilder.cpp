/*
 * Builds what closes a game, the end panel and the fireworks, as scene objects under the popup
 * parent. Small helpers place texts, score rows and buttons at fixed offsets inside one modal
 * card. BuildGameEndPanel gives the labels and buttons they return to a GameEndController as raw
 * pointers, together with the game controller and the word popup. Both builders store their result
 * in the GameController, so it must exist first.
 */
#include "Scene/Game/GameEndBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/ParticleEffect.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Game/BoardViewBuilder.h"
#include "Scene/Theme.h"
#include "Scripts/Game/Cell/CellController.h"
#include "Scripts/GameController.h"
#include "Scripts/GameEnd/GameEndController.h"

#include <string>

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

// The tops used below count from the card's upper edge and must all fit this height: the Total row
// ends at 800 + 96 = 896, and the bottom buttons, centred 120 above the lower edge and 116 high,
// begin at 1130 - 178 = 952.
constexpr Vec2 CardSize {960, 1130};
// One centred row: fourteen cells hold the longest closing word a board leaves.
constexpr int CellCount = 14;
// Pitch, spacing and count have to fit the card together: 14 * 60 + 13 * 6 = 918, and the row's
// inset of 20 on each side leaves 960 - 40 = 920.
constexpr float CellPitch = 60;
constexpr float CellSpacing = 6;

Label& AddText(SceneObject& card, const std::string& name, const std::string& text, float top, float height, float size,
               Color color, FontStyles style = FontStyles::Normal)
{
    auto& object = card.CreateChild(name);
    AddRect(object).Band(true, top, height, 60);
    return AddLabel(object, text, size, color, style);
}

// One score row: its caption at the left, its number at the right (the number's own object
// grows while it counts, so it is centred on its pivot).
Label& AddScoreRow(SceneObject& card, const std::string& name, const std::string& caption, float top, float size, Color ink)
{
    auto& row = card.CreateChild(name);
    AddRect(row).Band(true, top, 96, 80);
    auto& captionObject = row.CreateChild("Caption");
    AddRect(captionObject).Stretch();
    auto& captionLabel = AddLabel(captionObject, caption, size, Theme::MutedInk);
    captionLabel.Alignment = TextAlignment::Left;
    auto& value = row.CreateChild("Value");
    // The centre pivot lies 110 in from the row's right edge, half of the 220 width, so the box
    // ends flush with the row. Change the width and the offset together.
    AddRect(value).Place({1, 0.5f}, {0.5f, 0.5f}, {-110, 0}, {220, 96});
    return AddLabel(value, "0", size + 8, ink, FontStyles::Bold);
}

Button& AddButton(SceneObject& card, const std::string& name, const std::string& caption, Vec2 anchor, Vec2 position,
                  Vec2 size, Color fill, Color ink, float fontSize = 42)
{
    auto& object = card.CreateChild(name);
    AddRect(object).Place(anchor, {0.5f, 0.5f}, position, size);
    return AddPillButton(object, caption, fill, ink, fontSize);
}

} // namespace

GameEndController& BuildGameEndPanel(SceneObject& popups, GameController& controller, WordInfoController& wordInfo)
{
    Modal modal = AddModal(popups, "GameEndPopup", CardSize, false);
    // A lighter veil than other popups: the finished board and its fireworks stay in sight.
    if (auto* dim = modal.backdrop->Object().GetComponent<Image>()) dim->Color = dim->Color.WithAlpha(0.28f);
    auto& card = *modal.card;

    AddText(card, "Title", "Board complete!", 56, 100, Theme::TitleSize - 24, Theme::Ink, FontStyles::Bold);
    AddText(card, "ClosingWordCaption", "The closing word", 170, 56, Theme::CaptionSize, Theme::MutedInk);

    auto& word = card.CreateChild("RemainingWord");
    AddRect(word).Band(true, 236, CellPitch, 20);
    auto& row = word.AddComponent<HorizontalLayoutGroup>();
    row.Spacing = CellSpacing;
    row.ChildAlignment = TextAlignment::Center;
    row.ControlChildWidth = true;
    row.ControlChildHeight = true;
    // One panel serves every difficulty, so the cells are built with the Easy setup's colour, not
    // that of the board just played.
    const Color cellColour = BoardCellSetup(Difficulties::Easy).RemainingWordColor;
    for (int i = 0; i < CellCount; ++i) {
        auto& cell = BuildCellView(word, "Letter " + std::to_string(i + 1), CellPitch, cellColour);
        auto& size = cell.Object().AddComponent<LayoutElement>();
        // The row group controls its children's sizes, so the cell's size has to be given here; a
        // minimum equal to the preferred size keeps it at 60 by 60.
        size.PreferredWidth = size.MinWidth = CellPitch;
        size.PreferredHeight = size.MinHeight = CellPitch;
        // Inactive cells take no room in the row, so the active ones are centred as a group: five
        // letters span 5 * 60 + 4 * 6 = 324.
        cell.Object().SetActive(false);
    }

    auto& translation = AddButton(card, "TranslationButton", "What does it mean?", {0.5f, 1}, {0, -376}, {520, 96},
                                  Theme::Paper, Theme::Accent, 38);

    auto& newWords = AddText(card, "NewWords", "", 448, 84, Theme::SubtitleSize + 4, Theme::Ink);
    newWords.RichText = true;

    auto& base = AddScoreRow(card, "BaseScore", "Base score", 560, Theme::BodySize + 4, Theme::Ink);
    auto& bonus = AddScoreRow(card, "TimeBonus", "Time bonus", 664, Theme::BodySize + 4, Theme::Ink);
    auto& divider = card.CreateChild("Divider");
    AddRect(divider).Band(true, 774, 4, 80);
    divider.AddComponent<Image>().Color = Theme::PaperEdge;
    auto& total = AddScoreRow(card, "Total", "Total", 800, Theme::SubtitleSize + 6, Theme::Accent);

    // Centres 215 to either side of the middle and a width of 390 leave 2 * (215 - 195) = 40
    // between the two buttons.
    auto& again = AddButton(card, "AgainButton", "Play again", {0.5f, 0}, {-215, 120}, {390, 116}, Theme::Paper,
                            Theme::Ink);
    auto& next = AddButton(card, "ContinueButton", "Continue", {0.5f, 0}, {215, 120}, {390, 116}, Theme::Accent,
                           Theme::Card);

    // Attached once the objects it points to exist. The links are raw pointers, so those objects
    // must live as long as the panel uses them.
    auto& panel = modal.popup->AddComponent<GameEndController>();
    panel.remainingWordContainer = &word;
    panel.baseScoreValue = &base;
    panel.timeBonusValue = &bonus;
    panel.totalScoreValue = &total;
    panel.newWordsScore = &newWords;
    panel.continueButton = &next;
    panel.againButton = &again;
    panel.tranlationButton = &translation;
    panel.gameController = &controller;
    panel.wordInfoController = &wordInfo;
    controller.gameEndController = &panel;
    return panel;
}

SceneObject& BuildFireworks(SceneObject& popups, GameController& controller)
{
    auto& object = popups.CreateChild("Fireworks");
    AddRect(object).Stretch();
    auto& effect = object.AddComponent<ParticleEffect>();
    // Rockets go up over the board until the end panel opens; their last sparks fall over it.
    effect.Rockets = 9;
    effect.Duration = 2.0f;
    effect.BurstLow = 0.42f;
    effect.BurstHigh = 0.82f;
    effect.Palette = {Theme::Accent, Theme::EasyAccent, Theme::MediumAccent, Theme::HardAccent, Theme::Rgb(0xB07CF2),
                      Theme::Rgb(0xFF7EB6)};
    // Hidden until the game controller needs it, which reaches it through the link set below.
    object.SetActive(false);
    controller.fireworks = &object;
    return object;
}

} // namespace Tandorel
