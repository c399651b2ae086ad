#pragma once

#include "Scene/Common/Widgets.h"

#include <string>

namespace Tandorel {

// A hidden modal popup of the menu screens under `parent`: its close button, a tap on its
// backdrop and the back key hide it (the generic close button's component does).
Widgets::Modal AddMenuPopup(Platform::SceneObject& parent, const std::string& name, Platform::Vec2 cardSize);

} // namespace Tandorel
