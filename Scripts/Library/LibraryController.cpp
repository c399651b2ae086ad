/*
 * Builds the library's list of level rows and brings the active level into view. Showing the
 * screen runs Rebuild, which reuses rows that still fit their level and makes the others from the
 * template for the level's kind. If there is an active row, a spawned task then updates the
 * layout, scrolls to that row and starts its animation. Entry i, child i of the container and
 * level i of the data belong together, and Rebuild relies on that order. The tasks hold weak
 * references across their waits, since a later rebuild may destroy the row meanwhile.
 */
#include "Scripts/Library/LibraryController.h"

#include "Platform/Log/Log.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"
#include "Platform/UI/WidgetTweens.h"
#include "Scripts/GameController.h"
#include "Scripts/Library/LibraryEntryController.h"
#include "Scripts/Library/LibraryEntryPopup.h"
#include "Scripts/Library/LibraryLevels.h"

#include <algorithm>
#include <stdexcept>

namespace Tandorel {

namespace {

// The cast drops the fraction, so 812.9 is logged as "812".
std::string Number(float value) { return std::to_string(static_cast<int>(value)); }

// The row component on a copy's root object or below it. A copy without one is taken away
// again and named in the error.
LibraryEntryController& RowOf(Platform::SceneObject& copy, size_t level)
{
    auto found = copy.GetComponentsInChildren<LibraryEntryController>(true);
    if (found.empty()) {
        copy.DestroyNow();
        // level counts from 0, the message from 1.
        throw std::logic_error("the row template of level " + std::to_string(level + 1) + " has no row component");
    }
    return *found.front();
}

} // namespace

const Platform::Prefab& LibraryController::PickRowTemplate(const LibraryEntryData& libraryEntryData,
                                                           const LibraryEntryData* previousEntryData) const
{
    switch (KindOfLevel(libraryEntryData, previousEntryData)) {
    case LevelKind::Completed: return completedEntryTemplate;
    case LevelKind::Locked: return lockedEntryTemplate;
    case LevelKind::Active: break;
    }
    // Reached by the break for active levels, so that template is also the fallback for a value
    // without a case.
    return activeEntryTemplate;
}

void LibraryController::OnShown()
{
    LibraryActiveEntryController* active = Rebuild();
    if (active) Platform::Spawn(ScrollAndAnimate(Platform::WeakRef<LibraryActiveEntryController>(active)), this);
}

LibraryActiveEntryController* LibraryController::Rebuild()
{
    if (!gameController || !container) {
        Platform::Log::Error("Library screen " + Object().Path() + " has no game controller or no list for its rows");
        return nullptr;
    }
    const std::vector<LibraryEntryData>& data = gameController->GetLibraryEntryData();
    LibraryActiveEntryController* active = nullptr;
    // Declared outside the try so that the handler knows at which level building stopped.
    size_t i = 0;
    try {
        for (; i < data.size(); ++i) {
            // The first level has no predecessor; IsValid and PickRowTemplate get null for it.
            const LibraryEntryData* previous = i > 0 ? &data[i - 1] : nullptr;
            LibraryEntryController* row = i < entries.size() ? entries[i] : nullptr;
            if (row && !row->IsValid(data[i], previous)) {
                // Replaced in place, at once.
                if (static_cast<int>(i) < container->ChildCount()) container->Child(static_cast<int>(i)).DestroyNow();
                // The copy takes the destroyed row's place: with five rows and level index 2
                // replaced, four remain and the copy goes in at 2. The minimum keeps the index
                // within the list if it holds fewer children than expected.
                auto& copy = PickRowTemplate(data[i], previous).Instantiate(*container, std::min(static_cast<int>(i), container->ChildCount()));
                // RowOf may throw while entries[i] still points to the destroyed row; the handler
                // below then cuts the entries back to i, which drops that pointer.
                row = &RowOf(copy, i);
                entries[i] = row;
            } else if (!row) {
                auto& copy = PickRowTemplate(data[i], previous).Instantiate(*container);
                row = &RowOf(copy, i);
                entries.push_back(row);
            }
            // If several rows are active, the last one is the one scrolled to and animated.
            if (auto* activeRow = dynamic_cast<LibraryActiveEntryController*>(row)) active = activeRow;
            // A local copy lets the click handler capture just the popup pointer and not the
            // controller.
            LibraryEntryPopup* popup = entryPopup;
            row->Initialize(static_cast<int>(i) + 1, data[i], [popup](const LibraryEntryData& clicked) {
                if (popup && clicked.DefinitionsData) popup->Show(*clicked.DefinitionsData);
            });
        }
    } catch (const std::logic_error& fault) {
        // A fault of the scene: the rows before this level stay; from it on the list ends, so
        // the next showing starts there afresh.
        Platform::Log::Error(std::string("The library stopped building its rows: ") + fault.what());
        // A fault at index 3 of ten rows keeps entries 0 to 2 and drops the rest, matching the
        // children removed next.
        if (entries.size() > i) entries.resize(i);
        while (container->ChildCount() > static_cast<int>(i)) container->Child(container->ChildCount() - 1).DestroyNow();
        // Initialize can throw after its row was already noted as active; that row has just been
        // destroyed, so the pointer must not be returned.
        if (active && std::find(entries.begin(), entries.end(), active) == entries.end()) active = nullptr;
    }
    return active;
}

Platform::Task LibraryController::ScrollAndAnimate(Platform::WeakRef<LibraryActiveEntryController> active)
{
    // Rows just created need a layout pass before their positions mean anything to the scroll.
    if (auto* scene = GetScene()) Platform::UI::LayoutRebuilder::UpdateAll(scene->Root());
    auto* row = active.Get();
    auto* rect = row ? row->Object().GetComponent<Platform::UI::RectTransform>() : nullptr;
    if (rect) co_await ScrollToPosition(*rect, ScrollSeconds);
    co_await Platform::Delay(AnimateAfterMilliseconds);
    // Looked up again, because the row may have gone during the scroll or the delay.
    if (auto* animated = active.Get()) animated->Animate();
}

Platform::Task LibraryController::ScrollToPosition(Platform::UI::RectTransform& child, float duration)
{
    auto* content = scrollRect ? scrollRect->Content : nullptr;
    // A scroll view without its own viewport is measured by its own rectangle.
    auto* viewport = scrollRect ? (scrollRect->Viewport ? scrollRect->Viewport
                                                        : scrollRect->Object().GetComponent<Platform::UI::RectTransform>())
                                : nullptr;
    if (!content || !viewport) co_return;
    Platform::WeakRef<Platform::UI::RectTransform> childRef = child.Weak();
    Platform::WeakRef<Platform::UI::RectTransform> contentRef = content->Weak();
    Platform::WeakRef<Platform::UI::RectTransform> viewportRef = viewport->Weak();
    Platform::Log::Info("Size start: " + Number(content->Size().y));
    // Sizes and positions are read after this wait, so that they reflect the settled layout; the
    // two size lines in the log show whether it changed.
    co_await Platform::Delay(SettleMilliseconds);
    content = contentRef.Get();
    viewport = viewportRef.Get();
    auto* row = childRef.Get();
    if (!content || !viewport || !row) co_return;
    Platform::Log::Info("Size end: " + Number(content->Size().y));

    // The offset of the content that brings the row's centre to the middle of the view: the
    // row stands -rowY below the top of the content, the middle of the view halfway down it.
    const float halfView = viewport->Size().y / 2;
    const float rowY = row->LocalPosition().y;
    // With a view 800 high and a row at y -1500, the target is -(400 - 1500) = 1100. A row at y
    // -300 gives -100, as it already stands above the middle.
    float target = -(halfView + rowY);
    Platform::Log::Info("viewportLocalPosition: " + Number(halfView));
    Platform::Log::Info("Scroll Result: " + Number(content->AnchoredPosition.y) + " -> (0, " + Number(target) +
                        ") / local position: " + Number(rowY));
    if (target <= ScrollThreshold) co_return;
    // No farther than the end of the list, so it does not spring back.
    const float furthest = std::max(0.0f, content->Size().y - viewport->Size().y);
    // For content 3000 high in a view of 800 the limit is 2200, so a target of 2500 becomes 2200.
    // Content shorter than the view gives a limit of 0.
    target = std::min(target, furthest);
    // Movement left over from a drag would otherwise work against the tween.
    if (scrollRect) scrollRect->StopMovement();
    Platform::UI::WidgetTweens::AnchoredPosition(*content, {content->AnchoredPosition.x, target}, duration);
    // Waits as long as the tween runs, so the caller's animation starts after the scroll.
    co_await Platform::Delay(static_cast<int>(duration * 1000));
}

} // namespace Tandorel
