#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Component.h"

#include <vector>

namespace Platform::UI {
class Image;
class Label;
} // namespace Platform::UI

namespace Tandorel {

struct HistoryEntry;

// One filled row of the history screen: the difficulty, play time, date and closing word of a
// finished game, the word and the row's accents in the difficulty's colour.
class HistoryEntryController : public Platform::ComponentOf<HistoryEntryController> {
public:
    // Set in the row's template.
    Platform::Color colorEasy;
    Platform::Color colorMedium;
    Platform::Color colorHard;
    std::vector<Platform::UI::Image*> difficultyColors; // take the difficulty's colour
    Platform::UI::Label* difficultyText = nullptr;
    Platform::UI::Label* timeText = nullptr;
    Platform::UI::Label* dateText = nullptr;
    Platform::UI::Label* finalWordText = nullptr;

    void Initialize(const HistoryEntry& entry);
};

} // namespace Tandorel
