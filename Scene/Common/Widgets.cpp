/*
 * Assembles pieces of UI by adding components to scene objects, and returns references or pointers
 * to the parts callers go on to adjust. The simple helpers put one component on an object the
 * caller made, and the larger ones combine them with child objects. AddModal is the largest: it
 * uses AddCard for its card and AddCloseButton for its cross.
 */
#include "Scene/Common/Widgets.h"

#include "Platform/Input/ModalScope.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Theme.h"

namespace Tandorel::Widgets {

using namespace Platform;
using namespace Platform::UI;

RectTransform& AddRect(SceneObject& object) { return object.AddComponent<RectTransform>(); }

Label& AddLabel(SceneObject& object, const std::string& text, float size, Color color, FontStyles style)
{
    auto& label = object.AddComponent<Label>();
    label.Text = text;
    label.FontSize = size;
    label.Color = color;
    label.FontStyle = style;
    // Off unless the caller turns it on afterwards, as CardColumn does for its lines.
    label.Wrapping = false;
    return label;
}

Image& AddCard(SceneObject& object, float radius)
{
    auto& card = object.AddComponent<Image>();
    card.Color = Theme::Card;
    card.CornerRadius = radius;
    card.ShadowColor = Theme::Shadow;
    card.ShadowBlur = Theme::CardShadowBlur;
    card.ShadowOffset = {0, -8};
    return card;
}

Button& AddPillButton(SceneObject& object, const std::string& caption, Color fill, Color ink, float fontSize)
{
    auto& background = object.AddComponent<Image>();
    background.Color = fill;
    background.CornerRadius = 999; // as round as the rectangle allows
    auto& text = object.CreateChild("Caption");
    AddRect(text).Stretch();
    AddLabel(text, caption, fontSize, ink, FontStyles::Bold);
    auto& button = object.AddComponent<Button>();
    button.TargetGraphic = &background;
    return button;
}

Modal AddModal(SceneObject& parent, const std::string& name, Vec2 cardSize, bool withCloseButton)
{
    Modal modal;
    auto& popup = parent.CreateChild(name);
    // Switched off before its children are made, so the popup is never active half-built; the
    // caller shows it when its content is ready.
    popup.SetActive(false);
    AddRect(popup).Stretch();
    popup.AddComponent<Input::ModalScope>();
    modal.popup = &popup;

    // Made before the card, which has to lie above it.
    auto& backdrop = popup.CreateChild("Backdrop");
    AddRect(backdrop).Stretch();
    auto& dim = backdrop.AddComponent<Image>();
    dim.Color = Color {0.12f, 0.14f, 0.19f, 0.45f};
    auto& backdropButton = backdrop.AddComponent<Button>();
    backdropButton.TargetGraphic = &dim;
    // Both states share one colour, so pressing the backdrop looks the same as hovering over it.
    backdropButton.Colors.Highlighted = Color::White;
    backdropButton.Colors.Pressed = Color::White;
    modal.backdrop = &backdropButton;

    auto& card = popup.CreateChild("Card");
    AddRect(card).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, cardSize);
    AddCard(card, 40);
    modal.card = &card;
    // Without a close button `close` stays null and no BackKeyButton is added, so the caller has
    // to provide another way out.
    if (!withCloseButton) return modal;

    // The negative offset moves the button inwards from the corner: it spans from 120 to 28 units
    // off the card's right edge.
    modal.close = &AddCloseButton(card, 92, {-28, -28}, Theme::Paper, Theme::MutedInk);
    // The back key closes the popup as its close button does.
    popup.AddComponent<BackKeyButton>().button = modal.close;
    return modal;
}

Button& AddCloseButton(SceneObject& parent, float size, Vec2 offset, Color fill, Color ink)
{
    auto& close = parent.CreateChild("CloseButton");
    AddRect(close).Place({1, 1}, {1, 1}, offset, {size, size});
    auto& background = close.AddComponent<Image>();
    background.Color = fill;
    // Half the size makes a circle: 46 for a button of 92.
    background.CornerRadius = size / 2;
    auto& cross = close.CreateChild("Icon");
    // The cross is 56 units across whatever `size` is; in a button of 92 that leaves 18 on each
    // side.
    AddRect(cross).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {56, 56});
    auto& crossImage = cross.AddComponent<Image>();
    crossImage.Sprite = MakeSprite("Icons/Close.svg", {96, 96});
    crossImage.Color = ink;
    // Keeps the icon from taking the pointer, so presses land on the round background.
    crossImage.RaycastTarget = false;
    auto& button = close.AddComponent<Button>();
    button.TargetGraphic = &background;
    return button;
}

} // namespace Tandorel::Widgets
