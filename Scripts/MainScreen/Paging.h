#pragma once

#include "Platform/Scene/Component.h"

#include <vector>

namespace Platform::UI {
class Button;
class Label;
} // namespace Platform::UI

namespace Tandorel {

// The main screen's carousel: one page shown at a time, stepped by the arrows (bound every
// time the carousel is shown, after removing the handlers added by code) or by swipes. The
// page number lives as long as the component, so the carousel stays on its page while the
// menu is hidden. The arrows' and pages' first visibility, and the label until the first
// step, are the scene's.
class Paging : public Platform::ComponentOf<Paging> {
public:
    // Set in the scene.
    Platform::UI::Button* leftButton = nullptr;  // back
    Platform::UI::Button* rightButton = nullptr; // forward
    Platform::UI::Label* text = nullptr;
    std::vector<Platform::SceneObject*> panels;  // the pages, in order

    // One page back; nothing on the first page.
    void GoBack();
    // One page forward; nothing on the last page.
    void GoForward();
    // The label: "{page} of {pages}".
    void SetText();

    // 1-based number of the page shown.
    int CurrentPage() const { return currentPage; }

protected:
    void OnShown() override;

private:
    Platform::SceneObject* Panel(int page) const;

    int currentPage = 1;
};

} // namespace Tandorel
