/*
 * Rebuilds a history list in the scene from prepared rows, replacing the old row objects and
 * logging what the preparation left out. A null entry becomes an empty row.
 */
#include "Scripts/History/HistoryList.h"

#include "Platform/Log/Log.h"
#include "Scripts/History/HistoryEntryController.h"
#include "Scripts/History/HistoryRows.h"

namespace Tandorel {

void HistoryList::Rebuild(const HistoryRows& rows, const std::string& what) const
{
    if (!entriesRoot) {
        Platform::Log::Error("The " + what + " have no place for their rows");
        return;
    }
    // Walking forward by index works because Destroy takes effect at the end of the frame, so the
    // child count does not shrink during the loop.
    for (int i = 0; i < entriesRoot->ChildCount(); ++i) {
        auto& old = entriesRoot->Child(i);
        old.SetActive(false);
        old.Destroy();
    }
    for (const std::string& line : rows.skipped) Platform::Log::Info("History: " + line);
    try {
        for (const HistoryEntry* entry : rows.rows) {
            if (!entry) {
                emptyRowTemplate.Instantiate(*entriesRoot);
                continue;
            }
            auto& row = filledRowTemplate.Instantiate(*entriesRoot);
            auto* view = row.GetComponent<HistoryEntryController>();
            // This ends the rebuild through the handler below, so the remaining rows are not made.
            if (!view) throw std::logic_error("the filled row of the " + what + " has no HistoryEntryController");
            view->Initialize(*entry);
        }
    } catch (const std::logic_error& fault) {
        // A fault of the scene: the rows made so far stay.
        Platform::Log::Error(std::string("The ") + what + " stopped: " + fault.what());
    }
}

} // namespace Tandorel
