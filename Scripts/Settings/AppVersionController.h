#pragma once

#include "Platform/Scene/Component.h"

namespace Platform::UI {
class Label;
}

namespace Tandorel {

// The version label: "Version: " and the application's version, written when first shown.
class AppVersionController : public Platform::ComponentOf<AppVersionController> {
public:
    Platform::UI::Label* text = nullptr; // set in the scene

protected:
    void OnCreated() override;
};

} // namespace Tandorel
