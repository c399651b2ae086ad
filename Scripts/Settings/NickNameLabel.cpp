/*
 * Each refresh compares the current nickname with the last one written and touches the label only
 * on a change.
 */
#include "Scripts/Settings/NickNameLabel.h"

#include "Platform/UI/Label.h"
#include "Scripts/GameController.h"
#include "Scripts/NickNameDisplay.h"

namespace Tandorel {

void NickNameLabel::Refresh()
{
    if (!label || !gameController) return;
    const std::string& nick = gameController->NickName();
    // `shown` starts empty, so without `filled` an empty nickname would pass for already written.
    if (filled && nick == shown) return;
    shown = nick;
    filled = true;
    label->RichText = false;
    label->Text = NickNameForDisplay(nick);
}

} // namespace Tandorel
