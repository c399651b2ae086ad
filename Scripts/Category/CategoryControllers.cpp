// Not built yet: the new-game menus come with the game screen.
#include "Scripts/Category/CategoryButton.h"
#include "Scripts/Category/CategoryController.h"
#include "Scripts/Category/DifficultySelectonController.h"
#include "Scripts/MainScreen/LanuageSelectionController.h"

namespace Tandorel {

// Gives the methods of the new-game menu controllers empty bodies. A call to one of them returns
// at once, reads none of its arguments, changes no state and reports nothing, so no button, dialog
// or game reacts to it. A sprite handed over by value is simply dropped on return.
void CategoryButton::Init(GameController&, CategoryController&, Languages, Platform::UI::SpritePtr) {}
void CategoryButton::RemapLinks(const Platform::CloneMap&) {}
void CategoryController::Show(Languages, Platform::UI::SpritePtr) {}
void CategoryController::RemapLinks(const Platform::CloneMap&) {}
void DifficultySelectonController::Show(Languages, const std::string&, Platform::UI::SpritePtr) {}
void DifficultySelectonController::SelectDfifficulty(Difficulties) {}
void DifficultySelectonController::RemapLinks(const Platform::CloneMap&) {}
void LanuageSelectionController::OnClick() {}
void LanuageSelectionController::RemapLinks(const Platform::CloneMap&) {}
void LanuageSelectionController::OnCreated() {}

} // namespace Tandorel
