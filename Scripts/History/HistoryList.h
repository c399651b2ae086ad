#pragma once

#include "Platform/Scene/Prefab.h"

#include <string>

namespace Tandorel {

class GameController;
struct HistoryRows;

// What the two lists of the history screen share: their row templates, the object whose
// children are the rows, and the rebuild that makes the rows anew at every showing.
struct HistoryList {
    // Set in the scene.
    Platform::Prefab filledRowTemplate; // a row carrying a HistoryEntryController
    Platform::Prefab emptyRowTemplate;  // a row without data
    Platform::SceneObject* entriesRoot = nullptr;
    GameController* gameController = nullptr;

    // Replaces every row under `entriesRoot` with `rows`. The old rows are hidden at once and
    // destroyed at the end of the frame, so a list rebuilt twice in one frame still shows one
    // set. `what` names the list in log lines about what it left out.
    void Rebuild(const HistoryRows& rows, const std::string& what) const;
};

} // namespace Tandorel
