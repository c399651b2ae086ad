/*
 * Puts a ClosePopupController on the modal's root and points it at the close button, the backdrop
 * and the popup itself, so callers add just their content to the card.
 */
#include "Scene/Menus/MenuPopup.h"

#include "Platform/Scene/SceneObject.h"
#include "Scripts/Popups/PopupButtons.h"

namespace Tandorel {

Widgets::Modal AddMenuPopup(Platform::SceneObject& parent, const std::string& name, Platform::Vec2 cardSize)
{
    Widgets::Modal modal = Widgets::AddModal(parent, name, cardSize, true);
    auto& closer = modal.popup->AddComponent<ClosePopupController>();
    closer.button = modal.close;
    closer.secondaryButton = modal.backdrop;
    closer.popup = modal.popup;
    return modal;
}

} // namespace Tandorel
