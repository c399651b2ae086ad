#pragma once

#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Screen.h"

namespace Platform::Headless {

// A screen with no window: nothing is drawn, no system events arrive (a run feeds its input
// from --input), and the canvas is its reference size exactly, so layout and hit testing
// are those of any window.
class HeadlessScreen final : public UI::Screen {
public:
    Vec2 PixelSize() const override { return UI::ReferenceResolution; }
    UI::Painter* GetPainter() override { return nullptr; }
    bool RetainsFrame() const override { return false; }
    bool PumpEvents(std::vector<Input::InputEvent>&) override { return true; }
    void Present() override {}
    bool SaveScreenshot(const std::string& file, std::string& error) override
    {
        error = "cannot write the screenshot " + file + ": a headless screen draws nothing";
        return false;
    }
    bool ReadPixels(std::vector<uint32_t>&, int&, int&) override { return false; }
    void SetTextInput(bool, const UI::Rect&) override {}
};

} // namespace Platform::Headless
