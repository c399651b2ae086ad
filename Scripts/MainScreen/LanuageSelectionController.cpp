#include "Scripts/MainScreen/LanuageSelectionController.h"

#include "Platform/Json/EnumNames.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Scripts/Category/CategoryController.h"

namespace Tandorel {

namespace {

// The flag of a flag button: the picture of the button's image, or, when the button's own
// image is a plain card, of the first picture on the button.
Platform::UI::SpritePtr FlagOf(const Platform::UI::Button& button)
{
    if (auto* own = button.Object().GetComponent<Platform::UI::Image>(); own && own->Sprite) return own->Sprite;
    for (auto* image : button.Object().GetComponentsInChildren<Platform::UI::Image>(true))
        if (image->Sprite) return image->Sprite;
    return nullptr;
}

} // namespace

void LanuageSelectionController::OnCreated()
{
    if (!button) return;
    button->OnClick.RemoveAllCodeListeners();
    button->OnClick.AddListener([this] { OnClick(); });
}

void LanuageSelectionController::OnClick()
{
    Platform::Scene* scene = GetScene();
    CategoryController* chooser = nullptr;
    if (scene) {
        auto found = scene->Root().GetComponentsInChildren<CategoryController>(true);
        if (!found.empty()) chooser = found.front();
    }
    if (!chooser) {
        Platform::Log::Error("No category chooser in the scene for the " + Platform::Json::EnumName(language) + " flag");
        return;
    }
    chooser->Show(language, button ? FlagOf(*button) : nullptr);
}

} // namespace Tandorel
