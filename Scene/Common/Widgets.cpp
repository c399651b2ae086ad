#include "Scene/Common/Widgets.h"

#include "Platform/Input/ModalScope.h"
#include "Platform/Scene/SceneObject.h"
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

SceneObject& AddModalPopup(SceneObject& parent, const std::string& name, Vec2 cardSize, SceneObject** popupOut)
{
    auto& popup = parent.CreateChild(name);
    popup.SetActive(false);
    AddRect(popup).Stretch();
    auto& dim = popup.AddComponent<Image>();
    dim.Color = Color {0.12f, 0.14f, 0.19f, 0.45f};
    popup.AddComponent<Input::ModalScope>();
    auto& card = popup.CreateChild("Card");
    AddRect(card).Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, cardSize);
    AddCard(card, 36);
    if (popupOut) *popupOut = &popup;
    return card;
}

} // namespace Tandorel::Widgets
