#pragma once

namespace Platform {
class SceneObject;
}

namespace Tandorel {

class GameController;
class LibraryController;
class LibraryEntryPopup;
struct MenuScreen;

struct LibraryScreen {
    LibraryController* controller = nullptr;
    LibraryEntryPopup* popup = nullptr;
};

// Fills the library screen's body: a scrolling list of the levels, a completed level as a card
// with a check, its library's name and its best and average times and words per difficulty, the
// level being worked on with its progress as a count and a bar, and every later level locked.
// A click on a completed or active level opens the level popup (under `popups`) with the
// library's story and a link to its source.
LibraryScreen BuildLibraryScreen(const MenuScreen& screen, Platform::SceneObject& popups, GameController& controller);

} // namespace Tandorel
