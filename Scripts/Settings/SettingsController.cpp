/*
 * Counts the presses of the version button and, once there are enough, writes the same label
 * twice: at once with the device's identifier, then from a callback with the advertising one.
 */
#include "Scripts/Settings/SettingsController.h"

#include "Platform/Services/AppInfo.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Label.h"

namespace Tandorel {

void SettingsController::OnCreated()
{
    // Added to the button's handlers; the scene's and others stay.
    if (clientVersionButton) clientVersionButton->OnClick.AddListener([this] { OnClientVersionClick(); });
}

void SettingsController::OnClientVersionClick()
{
    ++clicks;
    if (clicks < PressesToShow || !vendorID) return;
    auto& info = Platform::AppInfo::Current();
    vendorID->Text = "D:" + info.DeviceIdentifier();
    vendorID->Object().SetActive(true);
    // The answer may come after the label is gone; the weak reference then yields null and nothing
    // is written.
    Platform::WeakRef<Platform::UI::Label> label = vendorID->Weak();
    info.RequestAdvertisingIdentifier([label](const Platform::AppInfo::AdvertisingIdAnswer& answer) {
        if (auto* shown = label.Get()) shown->Text = "T:" + answer.id;
    });
}

} // namespace Tandorel
