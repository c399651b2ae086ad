#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"

#include <array>
#include <functional>
#include <string>

namespace Platform::UI {
class Label;
class Button;
} // namespace Platform::UI

namespace Tandorel {

// One item of the word list: a word, or the "-" separator between two words of a line.
class WordController : public Platform::ComponentOf<WordController> {
public:
    // Set in the template.
    Platform::UI::Label* label = nullptr;
    Platform::Color activeWordColor; // a word still to find
    Platform::Color newWordColor;    // a word new to the player, still to find
    Platform::Color foundWordColor;  // a found word or separator
    Platform::UI::Button* button = nullptr;

    // Shows the word in its colour; adds onClickAction (when given) to the button's listeners.
    void Initialize(const std::string& word, bool newWord, std::function<void()> onClickAction);
    // Found colour and strikethrough, the other style flags unchanged.
    void SetAsFound();
    // Entry 0: the separator on the left of a word, entry 1 on its right; separators have none.
    std::array<WordController*, 2>& SideWords() { return sideWords; }
    int SidesFound = 0; // on a separator: how many of its neighbouring words are found
    void SetFontSize(int size);

    // Made by cloning the word list's item template; its links move to the copy.
    std::unique_ptr<Platform::Component> Clone() const override { return CopyOf(*this); }
    void RemapLinks(const Platform::CloneMap& map) override;

private:
    std::array<WordController*, 2> sideWords {};
};

} // namespace Tandorel
