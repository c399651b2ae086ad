#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/UI/Label.h"

#include <string>

namespace Platform {
class SceneObject;
}

namespace Tandorel::Widgets {

// Lines of text laid down a popup's card from its top, each in a band as tall as its text at
// the card's width; Finish gives the card the height of its lines and of what stands at its
// bottom edge (buttons placed from the bottom keep their offsets), so the card shows no empty
// band whatever the length of its texts. Measure with the fonts the card is drawn with: make
// it while the text shaper is installed.
class CardColumn {
public:
    CardColumn(Platform::SceneObject& card, float top, float sideInset);

    Platform::UI::Label& AddText(const std::string& name, const std::string& text, float size, Platform::Color color,
                                 Platform::UI::FontStyles style = Platform::UI::FontStyles::Normal);
    // Where the next line starts, from the card's top.
    float Top() const { return y; }
    // Space below the last line (between two lines, or above a picture placed by hand).
    void Skip(float units) { y += units; }
    // The card's height: the lines so far, then `bottom` units for what stands at the bottom.
    void Finish(float bottom);

private:
    Platform::SceneObject& card;
    float y;
    float inset;
};

} // namespace Tandorel::Widgets
