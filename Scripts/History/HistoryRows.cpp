/*
 * Chooses which history entries the two lists show and notes what is left out. The rows hold plain
 * pointers into the history record, so they must be used while that record still owns the entries.
 * A null history is accepted and gives empty rows.
 */
#include "Scripts/History/HistoryRows.h"

namespace Tandorel {

namespace {
bool IsKnown(Difficulties difficulty)
{
    return difficulty == Difficulties::Easy || difficulty == Difficulties::Medium || difficulty == Difficulties::Hard;
}
} // namespace

HistoryRows LastGamesRows(const PersistedHistory* history)
{
    HistoryRows out;
    size_t nulls = 0;
    if (history) {
        const auto& entries = history->HistoryEntries;
        for (size_t i = 0; i < entries.size(); ++i) {
            // Null entries do not use up a place among the shown games.
            if (!entries[i]) {
                ++nulls;
                continue;
            }
            // The check stands before the push, so the current entry belongs to the remainder:
            // with 23 entries and no nulls it stops at i = 20 and reports 3.
            if (out.rows.size() == ShownLastGamesAtMost) {
                out.skipped.push_back(std::to_string(entries.size() - i) + " older entries past the newest " +
                                      std::to_string(ShownLastGamesAtMost) + " are not shown");
                break;
            }
            out.rows.push_back(entries[i].get());
        }
    }
    // This counts the nulls met before the loop stopped, and its line goes ahead of the one about
    // older entries.
    if (nulls) out.skipped.insert(out.skipped.begin(), std::to_string(nulls) + " empty entries (null) are not shown");
    while (out.rows.size() < ShownLastGamesAtLeast) out.rows.push_back(nullptr);
    return out;
}

HistoryRows PersonalBestRows(const PersistedHistory* history)
{
    HistoryRows out;
    for (Difficulties difficulty : {Difficulties::Hard, Difficulties::Medium, Difficulties::Easy}) {
        // Stays null when there is no history, no stored best or a null one, so the list has three
        // rows in every case.
        const HistoryEntry* best = nullptr;
        if (history)
            if (auto found = history->PersonalBests.Find(difficulty)) best = found->get();
        out.rows.push_back(best);
    }
    if (history)
        for (const auto& [difficulty, entry] : history->PersonalBests)
            if (!IsKnown(difficulty))
                out.skipped.push_back("the personal best of the unknown difficulty " + Platform::Json::EnumName(difficulty) +
                                      " is not shown");
    return out;
}

std::string DifficultyText(Difficulties difficulty)
{
    return IsKnown(difficulty) ? Platform::Json::EnumName(difficulty) : "Unknown";
}

} // namespace Tandorel
