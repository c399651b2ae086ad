/*
 * Keeps a running offset from the card's top: AddText places a band there and moves the offset
 * down by its height. Finish turns the offset into the card's height, so call it after the last
 * line.
 */
#include "Scene/Common/CardColumn.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/RectTransform.h"
#include "Scene/Common/Widgets.h"

#include <cmath>

namespace Tandorel::Widgets {

using namespace Platform;
using namespace Platform::UI;

CardColumn::CardColumn(SceneObject& card, float top, float sideInset) : card(card), y(top), inset(sideInset) {}

Label& CardColumn::AddText(const std::string& name, const std::string& text, float size, Color color, FontStyles style)
{
    auto& object = card.CreateChild(name);
    auto& label = AddLabel(object, text, size, color, style);
    // Set before measuring, since AddLabel turns wrapping off.
    label.Wrapping = true;
    // A card 800 wide with an inset of 50 measures at 700; text 95.2 high then takes a band of 96
    // + 8 = 104.
    const float width = card.GetComponent<RectTransform>()->Size().x - 2 * inset;
    // A little room over the text's own height, so descenders are never clipped.
    const float height = std::ceil(label.PreferredSize(width).y) + 8;
    AddRect(object).Band(true, y, height, inset);
    y += height;
    return label;
}

void CardColumn::Finish(float bottom)
{
    auto& rect = *card.GetComponent<RectTransform>();
    rect.SetSize({rect.Size().x, y + bottom});
}

} // namespace Tandorel::Widgets
