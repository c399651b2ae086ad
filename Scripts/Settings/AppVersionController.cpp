/*
 * Writes the platform's version text into the label on creation, if one is set.
 */
#include "Scripts/Settings/AppVersionController.h"

#include "Platform/Services/AppInfo.h"
#include "Platform/UI/Label.h"

namespace Tandorel {

void AppVersionController::OnCreated()
{
    if (text) text->Text = "Version: " + Platform::AppInfo::Current().VersionText();
}

} // namespace Tandorel
