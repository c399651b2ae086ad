#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Prefab.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Library/LibraryEntryData.h"

#include <vector>

namespace Platform::UI {
class RectTransform;
class ScrollRect;
} // namespace Platform::UI

namespace Tandorel {

class GameController;
class LibraryActiveEntryController;
class LibraryEntryController;
class LibraryEntryPopup;

// The library screen: one row per level of the ladder, in ladder order. Every showing refills
// the rows from the game controller's levels, keeping each row whose kind still fits and
// replacing the others in place; then it scrolls the level being worked on into view (when it
// lies far enough down) and lets its row animate when its progress changed.
class LibraryController : public Platform::ComponentOf<LibraryController> {
public:
    static constexpr float ScrollSeconds = 0.5f;
    static constexpr int SettleMilliseconds = 300;
    static constexpr int AnimateAfterMilliseconds = 200;
    // The list moves only to reach a row farther down than this.
    static constexpr float ScrollThreshold = 1000;

    // Set in the scene.
    GameController* gameController = nullptr;
    Platform::SceneObject* container = nullptr; // its children are the rows, in ladder order
    Platform::UI::ScrollRect* scrollRect = nullptr;
    Platform::Prefab completedEntryTemplate;
    Platform::Prefab activeEntryTemplate;
    Platform::Prefab lockedEntryTemplate;
    LibraryEntryPopup* entryPopup = nullptr;

    // The template of a level's kind.
    const Platform::Prefab& PickRowTemplate(const LibraryEntryData& libraryEntryData,
                                            const LibraryEntryData* previousEntryData) const;
    // Scrolls the list so that `child` (a row) comes up, over `duration` seconds, when it lies
    // far enough down; ends when the scroll has.
    Platform::Task ScrollToPosition(Platform::UI::RectTransform& child, float duration);

    const std::vector<LibraryEntryController*>& Entries() const { return entries; }

protected:
    void OnShown() override;

private:
    // Refills the rows; the active row, or none.
    LibraryActiveEntryController* Rebuild();
    Platform::Task ScrollAndAnimate(Platform::WeakRef<LibraryActiveEntryController> active);

    std::vector<LibraryEntryController*> entries;
};

} // namespace Tandorel
