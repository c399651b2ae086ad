#pragma once

namespace Tandorel {

class GameController;
class HistoryGamesController;
class HistoryPersonalBestController;
struct MenuScreen;

struct HistoryScreen {
    HistoryPersonalBestController* personalBests = nullptr;
    HistoryGamesController* lastGames = nullptr;
};

// Fills the history screen's body: a scrolling column with the personal bests of Hard, Medium
// and Easy and then the last games, each row a card with the difficulty in its colour, the
// play time, the date and the closing word.
HistoryScreen BuildHistoryScreen(const MenuScreen& screen, GameController& controller);

} // namespace Tandorel
