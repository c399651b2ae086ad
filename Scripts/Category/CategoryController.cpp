/*
 * Opens the category chooser for one language, rebinding its buttons before it becomes visible.
 */
#include "Scripts/Category/CategoryController.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/UI/Image.h"
#include "Scripts/Category/CategoryButton.h"
#include "Scripts/GameController.h"

namespace Tandorel {

void CategoryController::Show(Languages language, Platform::UI::SpritePtr flagPicture)
{
    // The buttons take the controller by reference, so without one the chooser logs an error and
    // stays as it was.
    if (!gameController) {
        Platform::Log::Error("Category chooser " + Object().Path() + " has no game controller; it cannot open for " +
                             Platform::Json::EnumName(language));
        return;
    }
    // Empty slots in the list are skipped.
    for (CategoryButton* categoryButton : buttons)
        if (categoryButton) categoryButton->Init(*gameController, *this, language, flagPicture);
    if (flag) flag->Sprite = flagPicture;
    Object().SetActive(true);
}

} // namespace Tandorel
