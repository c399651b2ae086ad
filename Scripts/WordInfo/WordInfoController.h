#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Languages.h"

#include <string>

namespace Platform::UI {
class Button;
class Label;
} // namespace Platform::UI

namespace Tandorel {

class GameController;

// The word popup: a word with its translation and description, opened from the word list and
// from the end panel's translation button. The play clock is paused while it is open. Its
// report button opens a prepared mail to the support address.
class WordInfoController : public Platform::ComponentOf<WordInfoController> {
public:
    // Set in the scene.
    Platform::UI::Label* word = nullptr; // shown for every language but English
    Platform::UI::Label* translation = nullptr;
    Platform::UI::Label* description = nullptr;
    Platform::UI::Button* closeButton = nullptr;
    Platform::UI::Button* secondaryCloseButton = nullptr;
    Platform::UI::Button* reportButton = nullptr;
    GameController* gameController = nullptr;

    // Fills the popup for the word, pauses the clock and shows the popup; opening it again
    // while open refills it.
    void Open(Languages language, const std::string& word, const std::string& category);
    // Hides the popup and resumes the clock.
    void OnClose();
    // Opens the report mail for the word shown; the popup stays open.
    void OnReport();

private:
    Languages language = Languages::English;
    std::string category;
};

} // namespace Tandorel
