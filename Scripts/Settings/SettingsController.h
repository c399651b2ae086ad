#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Button;
class Label;
} // namespace Platform::UI

namespace Tandorel {

// The settings' version row: from its fifth press on, every press shows the identifiers row
// with the device's identifier ("D:" and this installation's own random identifier), then, once
// the platform answers, the advertising identifier ("T:" and the identifier). Neither is logged.
class SettingsController : public Platform::ComponentOf<SettingsController> {
public:
    static constexpr int PressesToShow = 5;

    // Set in the scene.
    Platform::UI::Label* vendorID = nullptr; // hidden in the scene
    Platform::UI::Button* clientVersionButton = nullptr;

    void OnClientVersionClick();

    int Clicks() const { return clicks; }

protected:
    void OnCreated() override;

private:
    int clicks = 0;
};

} // namespace Tandorel
