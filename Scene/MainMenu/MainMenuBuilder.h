#pragma once

#include "Scripts/Languages.h"

#include <array>
#include <functional>
#include <vector>

namespace Platform {
class SceneObject;
}
namespace Platform::UI {
class Button;
}

namespace Tandorel {

class Paging;
class PagingAnimation;

// The languages on each page of the main screen's carousel, in order.
inline constexpr int LanguagesPerPage = 8;
inline constexpr int LanguagePageCount = (LanguageCount + LanguagesPerPage - 1) / LanguagesPerPage;

// What the main menu's builder made, for the builders that fill it later (the tab bar's
// buttons, the screens of the tabs, the category chooser opened by a flag).
struct MainMenu {
    Platform::SceneObject* root = nullptr;
    // Where the screen of each tab goes: the area above the tab bar. The main screen (the
    // new-game page with the carousel of flags) is its first child.
    Platform::SceneObject* screens = nullptr;
    Platform::SceneObject* newGamePage = nullptr;
    Platform::SceneObject* header = nullptr;
    // The carousel: its pages of flags, in order, and the component that steps them.
    std::vector<Platform::SceneObject*> languagePages;
    Paging* paging = nullptr;
    Platform::UI::Button* previousPage = nullptr;
    Platform::UI::Button* nextPage = nullptr;
    // The forward arrow's hint; its game controller is linked by whoever has one.
    PagingAnimation* arrowHint = nullptr;
    // The bar along the bottom where the tabs go.
    Platform::SceneObject* tabBar = nullptr;
    std::array<Platform::UI::Button*, LanguageCount> languageButtons {};
};

// Called with the language of a pressed flag button.
using LanguageChosen = std::function<void(Languages)>;

// Builds the main menu's frame under `parent`: the main screen with its header and the
// carousel of flag buttons (eight languages a page, two by four, each a rounded card with the
// flag and the language's own name; arrows, a "1 of 2" label and a swipe area page through
// them), and the empty tab bar. Each flag button gets `onChosen` as a listener set in the
// scene.
MainMenu BuildMainMenu(Platform::SceneObject& parent, LanguageChosen onChosen);

// The page of the carousel that shows `language` (1-based).
constexpr int PageOfLanguage(Languages language) { return static_cast<int>(language) / LanguagesPerPage + 1; }

} // namespace Tandorel
