#include "Scripts/Game/Words/WordController.h"

#include "Platform/Scene/CloneMap.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"

#include <utility>

namespace Tandorel {

using Platform::UI::FontStyles;

void WordController::Initialize(const std::string& word, bool newWord, std::function<void()> onClickAction)
{
    if (label) {
        label->Text = word;
        label->Color = newWord ? newWordColor : activeWordColor;
    }
    // Added to what the button already has: an item is made fresh from the template for every
    // layout, so nothing stacks.
    if (onClickAction && button) button->OnClick.AddListener(std::move(onClickAction));
}

void WordController::SetAsFound()
{
    if (!label) return;
    label->Color = foundWordColor;
    label->FontStyle |= FontStyles::Strikethrough;
}

void WordController::SetFontSize(int size)
{
    if (label) label->FontSize = static_cast<float>(size);
}

void WordController::RemapLinks(const Platform::CloneMap& map)
{
    map.Remap(label);
    map.Remap(button);
    for (auto*& side : sideWords) map.Remap(side);
}

} // namespace Tandorel
