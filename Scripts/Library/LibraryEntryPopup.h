#pragma once

#include "Platform/Scene/Component.h"

#include <string>

namespace Platform::UI {
class Button;
class Label;
} // namespace Platform::UI

namespace Tandorel {

struct LibraryEntryDefinitionsData;

// The level popup: the level's title and description, and a button that opens its source in
// the browser. The button is offered only for a web link (https: or http:); a level without a
// source address, or with one of another kind, shows none.
class LibraryEntryPopup : public Platform::ComponentOf<LibraryEntryPopup> {
public:
    // Set in the scene.
    Platform::UI::Label* title = nullptr;
    Platform::UI::Label* description = nullptr;
    Platform::UI::Label* sourceLabel = nullptr;
    Platform::UI::Button* buttonSource = nullptr;

    // Fills the popup for the level and shows it.
    void Show(const LibraryEntryDefinitionsData& definitionsData);
    // Opens the source address of the last level shown with one, through the URL opener.
    void OnSourceClick();

    const std::string& SourceUrl() const { return sourceUrl; }

private:
    std::string sourceUrl;
};

} // namespace Tandorel
