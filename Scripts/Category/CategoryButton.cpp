#include "Scripts/Category/CategoryButton.h"

#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/Category/CategoryController.h"
#include "Scripts/GameController.h"

namespace Tandorel {

void CategoryButton::Init(GameController& controller, CategoryController& categoryController, Languages language,
                          Platform::UI::SpritePtr flag)
{
    // Bound afresh at every opening, so a button bound for one language never starts a game of
    // another; handlers set in the scene stay.
    if (button) button->OnClick.RemoveAllCodeListeners();

    const bool enabled = controller.IsCategoryEnabled(language, categoryName);
    if (disabledImage) disabledImage->Object().SetActive(!enabled);
    if (!enabled || !button) return;

    button->OnClick.AddListener([&controller, &categoryController, language, category = categoryName, flag] {
        categoryController.Object().SetActive(false);
        controller.SelectDifficulty(language, category, flag);
    });
}

} // namespace Tandorel
