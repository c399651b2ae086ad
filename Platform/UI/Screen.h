#pragma once

#include "Platform/Input/InputEvent.h"
#include "Platform/Scene/Vector.h"
#include "Platform/UI/Rect.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Platform::UI {

class Painter;

// Where the game is shown: a window of the SDL backend, or nothing at all in a headless run.
// Main thread only.
class Screen {
public:
    virtual ~Screen() = default;

    // The drawable area in pixels (on a high-DPI display more than the window's size in points).
    virtual Vec2 PixelSize() const = 0;
    // What to draw with; nullptr when this screen draws nothing.
    virtual Painter* GetPainter() = 0;
    // Whether what was drawn stays in the frame after Present (a software renderer's window
    // surface), so a frame can redraw only what changed.
    virtual bool RetainsFrame() const = 0;
    // Moves the events that arrived since the last call to `out`, positions already in canvas
    // units. Returns false once the player asked to close the window.
    virtual bool PumpEvents(std::vector<Input::InputEvent>& out) = 0;
    // Shows what was drawn since the last call.
    virtual void Present() = 0;
    // Writes what was drawn since the last Present as a PNG. On failure returns false and sets
    // `error` to a message that names the file and the fault.
    virtual bool SaveScreenshot(const std::string& file, std::string& error) = 0;
    // What was drawn since the last Present, as rows of 0xAARRGGBB pixels from the top; false
    // when this screen draws nothing.
    virtual bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) = 0;
    // Text entry with the system's keyboard and input methods; `area` (pixels) is where the
    // edited text is, so a candidate window can stand beside it.
    virtual void SetTextInput(bool active, const Rect& area) = 0;
};

} // namespace Platform::UI
