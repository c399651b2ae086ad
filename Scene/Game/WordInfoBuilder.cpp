/*
 * Builds the word popup and the found-word banner, each a tree of scene objects with one
 * controller that gets pointers to the parts it works on. Nested vertical groups lay out the
 * popup: the inner one stacks the texts, the outer one stacks that column, a gap and two buttons,
 * and a size fitter sets the card's height from them. The banner stretches its parts over a given
 * place instead. It is linked into the game controller here, while the popup is only returned to
 * the caller.
 */
#include "Scene/Game/WordInfoBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Theme.h"
#include "Scripts/GameController.h"
#include "Scripts/WordInfo/WordFooterController.h"
#include "Scripts/WordInfo/WordInfoController.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr Vec2 CardSize {940, 1000}; // the height follows what the card shows
// The texts stand in one column below the close button, the buttons under them, and the card
// is as tall as they are: a hidden word takes no room, and a short description leaves no
// empty band.
constexpr Edges CardPadding {64, 64, 64, 120}; // left, bottom, right, top (room for the close button)
constexpr float BodySpacing = 28;
// The gap is a child of the card like the others, so the spacing is added on both sides of it: 28
// + 36 + 28 = 92 between the texts and the report button.
constexpr float BeforeButtons = 36; // more room between the texts and the buttons
constexpr Vec2 ReportSize {520, 92};
constexpr Vec2 OkSize {380, 112};

// Content text is shown as it stands: markup in a word or a description is not applied.
Label& AddPlainText(SceneObject& body, const std::string& name, float size, Color color, FontStyles style = FontStyles::Normal)
{
    auto& object = body.CreateChild(name);
    AddRect(object);
    auto& label = AddLabel(object, "", size, color, style);
    label.RichText = false;
    return label;
}

} // namespace

WordInfoController& BuildWordInfoPopup(SceneObject& popups, GameController& controller)
{
    Modal modal = AddModal(popups, "WordInfoPopup", CardSize, true);
    auto& card = *modal.card;
    auto& layout = card.AddComponent<VerticalLayoutGroup>();
    layout.Padding = CardPadding;
    layout.Spacing = BodySpacing;
    layout.ChildAlignment = TextAlignment::Center;
    layout.ControlChildHeight = true;
    // Replaces the height of 1000 given to AddModal. Padding 120 + 64, three spacings of 28 and
    // the fixed children 36 + 92 + 112 make 508, so a body 300 high gives a card of 808.
    card.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    // Keeps the close button at its own place on the card; otherwise the group would stack it in
    // the column with the body and the buttons.
    modal.close->Object().AddComponent<LayoutElement>().IgnoreLayout = true;
    auto& body = card.CreateChild("Body");
    // The card's group controls heights but not widths, so the width is set by hand: 940 - 64 - 64
    // = 812. The height comes from the group.
    AddRect(body).SizeDelta = {CardSize.x - CardPadding.left - CardPadding.right, 0};
    auto& column = body.AddComponent<VerticalLayoutGroup>();
    column.Spacing = BodySpacing;
    column.ChildAlignment = TextAlignment::Center;
    column.ControlChildWidth = true;
    column.ControlChildHeight = true;
    auto& word = AddPlainText(body, "Word", Theme::TitleSize - 20, Theme::Ink, FontStyles::Bold);
    auto& translation = AddPlainText(body, "Translation", Theme::SubtitleSize + 12, Theme::Accent, FontStyles::Bold);
    auto& description = AddPlainText(body, "Description", Theme::BodySize + 2, Theme::MutedInk);
    description.Wrapping = true;
    description.Overflow = TextOverflow::Truncate;

    auto fixedHeight = [](SceneObject& object, Vec2 size) {
        AddRect(object).SizeDelta = size;
        auto& element = object.AddComponent<LayoutElement>();
        // The card's group takes heights from the layout element, so the one in SizeDelta would
        // not hold by itself; the width does come from SizeDelta.
        element.MinHeight = element.PreferredHeight = size.y;
    };
    fixedHeight(card.CreateChild("Gap"), {0, BeforeButtons});
    auto& report = card.CreateChild("ReportButton");
    fixedHeight(report, ReportSize);
    auto& reportButton = AddPillButton(report, "Report a mistake", Theme::Paper, Theme::MutedInk, 36);
    auto& close = card.CreateChild("OkButton");
    fixedHeight(close, OkSize);
    auto& closeButton = AddPillButton(close, "Got it", Theme::Accent, Theme::Card, 44);

    auto& popup = modal.popup->AddComponent<WordInfoController>();
    popup.word = &word;
    popup.translation = &translation;
    popup.description = &description;
    popup.closeButton = modal.close;
    popup.secondaryCloseButton = &closeButton;
    popup.reportButton = &reportButton;
    popup.gameController = &controller;
    return popup;
}

WordFooterController& BuildFoundWordBanner(SceneObject& place, GameController& controller)
{
    auto& explanation = place.CreateChild("NewWordsExplanation");
    AddRect(explanation).Stretch();
    auto& explanationText = AddLabel(explanation, "", Theme::CaptionSize, Theme::MutedInk);
    explanationText.Text = "NEW! marks a word you find for the first time.";
    explanationText.Wrapping = true;
    // The explanation and the line container fill the same place, so both start hidden. Their
    // controller sits on the place itself, which is not deactivated here.
    explanation.SetActive(false);

    auto& container = place.CreateChild("LabelContainer");
    AddRect(container).Stretch();
    auto& strip = container.CreateChild("Strip");
    AddRect(strip).Stretch();
    AddCard(strip, Theme::CardRadius);
    auto& stripFade = strip.AddComponent<CanvasGroup>();
    auto& mask = container.CreateChild("Mask");
    // Takes 28 off at the left and right only, so a scrolling line is cut off before it reaches
    // the strip's edges.
    AddRect(mask).Stretch({28, 0, 28, 0});
    mask.AddComponent<RectMask>();
    auto& line = mask.CreateChild("Label");
    auto& rect = AddRect(line).Stretch();
    auto& label = AddLabel(line, "", Theme::BodySize + 2, Theme::Ink);
    label.Alignment = TextAlignment::Left;
    // Unlike the popup's texts, this line applies markup, so whatever is put into it is read as
    // rich text.
    label.RichText = true;
    container.SetActive(false);

    auto& banner = place.AddComponent<WordFooterController>();
    banner.gameController = &controller;
    banner.label = &label;
    banner.newWordsExplanationContainer = &explanation;
    banner.labelContainer = &container;
    banner.labelRect = &rect;
    banner.strip = &stripFade;
    controller.wordFooterController = &banner;
    return banner;
}

} // namespace Tandorel
