/*
 * Registers, per widget type, the pointers to members through which one component refers to
 * another, each under a text name.
 */
#include "Platform/UI/WidgetLinks.h"

#include "Platform/Scene/LinkTable.h"
#include "Platform/UI/BackKeyButton.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/TextInput.h"

namespace Platform::UI {

void AddWidgetLinks(LinkTable& table)
{
    // The compiler checks the member pointers but not the strings, so renaming a member means
    // changing its string by hand.
    table.Add<Button>("TargetGraphic", &Button::TargetGraphic)
        .Add<ScrollRect>("Content", &ScrollRect::Content)
        .Add<ScrollRect>("Viewport", &ScrollRect::Viewport)
        .Add<TextInput>("TextComponent", &TextInput::TextComponent)
        .Add<TextInput>("Placeholder", &TextInput::Placeholder)
        .Add<BackKeyButton>("button", &BackKeyButton::button);
}

} // namespace Platform::UI
