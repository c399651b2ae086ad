#include "Scene/Popups/ChangeNickPopupBuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/HorizontalLayoutGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/TextInput.h"
#include "Platform/UI/VerticalLayoutGroup.h"
#include "Scene/Common/Widgets.h"
#include "Scene/Theme.h"
#include "Scripts/GameController.h"
#include "Scripts/Popups/ChangeNickPopupController.h"
#include "Scripts/Popups/PopupButtons.h"

namespace Tandorel {

using namespace Platform;
using namespace Platform::UI;
using namespace Tandorel::Widgets;

namespace {

constexpr Vec2 CardSize {900, 660};
constexpr float Inset = 64;
constexpr float Margin = 56;
constexpr float FieldHeight = 120;
constexpr Vec2 ButtonSize {320, 124};

Label& AddLine(SceneObject& parent, const std::string& name, const std::string& text, float size, Color color,
               FontStyles style, float minHeight)
{
    auto& line = parent.CreateChild(name);
    AddRect(line).SizeDelta = {CardSize.x - 2 * Inset, minHeight};
    auto& label = AddLabel(line, text, size, color, style);
    label.Wrapping = true;
    label.RichText = false;
    line.AddComponent<LayoutElement>().MinHeight = minHeight;
    return label;
}

} // namespace

ChangeNickPopup BuildChangeNickPopup(SceneObject& parent, GameController& controller)
{
    Modal modal = AddModal(parent, "ChangeNickPopup", CardSize, false);
    SceneObject& card = *modal.card;
    // Title, message, field, error line and buttons, one below the other, and the card as
    // tall as they are: no empty band when the message is empty (from the settings), no
    // overflow when it takes several lines (after a game). The message's parent is the card,
    // so the popup's rebuild of that container at every opening sizes the card at once.
    auto& stack = card.AddComponent<VerticalLayoutGroup>();
    stack.Padding = {Inset, Margin, Inset, Margin};
    stack.Spacing = 22;
    stack.ControlChildWidth = true;
    stack.ControlChildHeight = true;
    stack.ChildForceExpandWidth = true;
    card.AddComponent<ContentSizeFitter>().VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    AddLine(card, "Title", "Nickname", Theme::SubtitleSize + 10, Theme::Ink, FontStyles::Bold, 64);
    auto& message = AddLine(card, "Message", "", Theme::BodySize, Theme::MutedInk, FontStyles::Normal, 0);

    auto& field = card.CreateChild("NickNameField");
    AddRect(field).SizeDelta = {CardSize.x - 2 * Inset, FieldHeight};
    field.AddComponent<LayoutElement>().MinHeight = FieldHeight;
    auto& fieldBackground = field.AddComponent<Image>();
    fieldBackground.Color = Theme::Paper;
    fieldBackground.CornerRadius = 24;
    auto& area = field.CreateChild("TextArea");
    AddRect(area).Stretch({32, 0, 32, 0});
    // A long name is cut at the field's edge instead of running over the card.
    area.AddComponent<RectMask>();
    auto& textObject = area.CreateChild("Text");
    AddRect(textObject).Stretch();
    auto& text = AddLabel(textObject, "", Theme::SubtitleSize, Theme::Ink);
    text.Alignment = TextAlignment::Left;
    text.RichText = false;
    auto& placeholderObject = area.CreateChild("Placeholder");
    AddRect(placeholderObject).Stretch();
    auto& placeholder = AddLabel(placeholderObject, "Your nickname", Theme::SubtitleSize, Theme::MutedInk.WithAlpha(0.6f));
    placeholder.Alignment = TextAlignment::Left;
    auto& input = field.AddComponent<TextInput>();
    input.TextComponent = &text;
    input.Placeholder = &placeholder;
    input.Color = Theme::Accent;

    auto& error = AddLine(card, "Error", "", Theme::CaptionSize, Theme::HardAccent, FontStyles::Normal, 44);

    // OK, with Cancel beside it when shown; the row keeps whichever are shown centred.
    auto& buttons = card.CreateChild("Buttons");
    AddRect(buttons).SizeDelta = {CardSize.x - 2 * Inset, ButtonSize.y};
    auto& buttonsSize = buttons.AddComponent<LayoutElement>();
    buttonsSize.MinHeight = ButtonSize.y;
    buttonsSize.PreferredHeight = ButtonSize.y;
    auto& row = buttons.AddComponent<HorizontalLayoutGroup>();
    row.Spacing = 32;
    row.ChildAlignment = TextAlignment::Center;
    auto& cancelObject = buttons.CreateChild("CancelButton");
    AddRect(cancelObject).SizeDelta = ButtonSize;
    auto& cancel = AddPillButton(cancelObject, "Cancel", Theme::Paper, Theme::Ink, Theme::BodySize);
    auto& close = cancelObject.AddComponent<ClosePopupController>();
    close.button = &cancel;
    close.popup = modal.popup;
    auto& okObject = buttons.CreateChild("ConfirmButton");
    AddRect(okObject).SizeDelta = ButtonSize;
    auto& ok = AddPillButton(okObject, "OK", Theme::Accent, Theme::Card, Theme::BodySize);

    // The back key cancels while cancel is shown; without it the popup keeps the key.
    modal.popup->AddComponent<BackKeyButton>().button = &cancel;
    auto& popup = modal.popup->AddComponent<ChangeNickPopupController>();
    popup.text = &message;
    popup.errorMessage = &error;
    popup.nickName = &input;
    popup.confírmButton = &ok;
    popup.cancelButton = &cancelObject;
    popup.gameController = &controller;
    controller.changeNickPopupController = &popup;
    return {&popup, &cancel};
}

} // namespace Tandorel
