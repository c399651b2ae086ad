/*
 * Drives the statistics screen: each showing pulls the stored records through the rows, sorts the
 * rows by the figures they report, and opens the progression tab. The rows compute their own
 * figures; this class collects them and sets the order of the calls. The games rows take two
 * passes, because their bars share one scale that is known only after each row has its counts.
 */
#include "Scripts/Stats/StatsController.h"

#include "Platform/Log/Log.h"
#include "Scripts/ButtonBinding.h"
#include "Scripts/GameController.h"
#include "Scripts/Stats/StatsFigures.h"
#include "Scripts/Stats/StatsLanguageController.h"
#include "Scripts/Stats/StatsProgressionController.h"
#include "Scripts/TabController.h"

#include <algorithm>

namespace Tandorel {

namespace {

// Gives `objects`, in `order`, the sibling positions from `first` on (a position past the last
// child standing for the last).
template <class Row>
void StandInOrder(const std::vector<Row*>& rows, const std::vector<size_t>& order, int first)
{
    int position = first;
    for (size_t index : order) {
        Row* row = rows[index];
        if (!row || !row->Object().Parent()) continue;
        // Clamped to the last child: with three children and `first` 1, three rows would get
        // positions 1, 2 and 2.
        const int last = row->Object().Parent()->ChildCount() - 1;
        row->Object().SetSiblingIndex(std::min(position, last));
        ++position;
    }
}

} // namespace

void StatsController::OnShown()
{
    Rebuild();
    // The flag keeps later showings from registering the same tab handlers again.
    if (tabsBound) return;
    tabsBound = true;
    if (progressionTab) progressionTab->RegisterCall([this] { ShowProgression(); });
    if (counterTab) counterTab->RegisterCall([this] { ShowCounters(); });
}

void StatsController::Rebuild()
{
    if (!gameController) {
        Platform::Log::Error("Statistics screen " + Object().Path() + " has no game controller");
        return;
    }
    const auto& userData = gameController->UserData();
    const AvailableBoards& boards = gameController->AvailableBoards();
    const PersistedHistory* history = gameController->PersistedHistory().get();

    std::vector<double> progressions;
    for (StatsProgressionController* row : progressionControllers) {
        if (row) row->UpdateData(userData, boards, detailController);
        // A missing row still adds a key, so that index i in the order means row i of the list.
        progressions.push_back(row ? row->Progression() : 0.0);
    }
    // Starts at 1, which leaves the parent's child 0 in front of the language rows; the games rows
    // below start at 0.
    StandInOrder(progressionControllers, Stats::OrderLargestFirst(progressions), 1);

    // Row maxima of 3, 12 and 7 give a scale of 12, so the row with 12 holds the only full-width
    // bar.
    int scale = 0;
    for (StatsLanguageController* row : languageControllers)
        if (row) {
            row->UpdateData(history);
            scale = std::max(scale, row->MaximalValue());
        }
    std::vector<double> maxima;
    for (StatsLanguageController* row : languageControllers) {
        if (row) row->AdjustSize(scale);
        maxima.push_back(row ? row->MaximalValue() : 0);
    }
    StandInOrder(languageControllers, Stats::OrderLargestFirst(maxima), 0);

    ShowProgression();
}

void StatsController::ShowProgression()
{
    SetShown(progressionContent, true);
    SetShown(counterContent, false);
    if (progressionTab) progressionTab->AnimateSelection(true, TabSeconds);
    if (counterTab) counterTab->AnimateSelection(false, TabSeconds);
}

void StatsController::ShowCounters()
{
    SetShown(progressionContent, false);
    SetShown(counterContent, true);
    if (progressionTab) progressionTab->AnimateSelection(false, TabSeconds);
    if (counterTab) counterTab->AnimateSelection(true, TabSeconds);
}

} // namespace Tandorel
