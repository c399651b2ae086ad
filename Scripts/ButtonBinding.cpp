/*
 * Small helpers for click handlers and visibility that accept a null target.
 */
#include "Scripts/ButtonBinding.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"

namespace Tandorel {

void Rebind(Platform::UI::Button* button, std::function<void()> handler)
{
    if (!button) return;
    // Clearing first keeps repeated calls from stacking handlers.
    button->OnClick.RemoveAllCodeListeners();
    button->OnClick.AddListener(std::move(handler));
}

void SetShown(Platform::SceneObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace Tandorel
