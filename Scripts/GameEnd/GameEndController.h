#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Languages.h"

#include <string>
#include <vector>

namespace Platform::UI {
class Button;
class Label;
} // namespace Platform::UI

namespace Tandorel {

class CellController;
class GameController;
class WordInfoController;

// The end-of-game panel over the finished board: the closing word popping up letter by letter
// in its own cells, the new words and the base score, time bonus and total counting up one
// after the other, and the buttons continue, again and the closing word's translation. Every
// showing sets its cells, texts, scales and button handlers anew.
class GameEndController : public Platform::ComponentOf<GameEndController> {
public:
    // Set in the scene.
    Platform::SceneObject* remainingWordContainer = nullptr; // its CellControllers show the closing word
    Platform::UI::Label* baseScoreValue = nullptr;
    Platform::UI::Label* timeBonusValue = nullptr;
    Platform::UI::Label* totalScoreValue = nullptr;
    Platform::UI::Label* newWordsScore = nullptr;
    Platform::UI::Button* continueButton = nullptr;
    Platform::UI::Button* againButton = nullptr;
    Platform::UI::Button* tranlationButton = nullptr;
    GameController* gameController = nullptr;
    WordInfoController* wordInfoController = nullptr;

    // Fills and shows the panel and starts its count-up (the last number is final 6.2 s after
    // the call); returns at once. The buttons work from the start.
    void Show(const std::string& remainingWord, int baseScore, int timeBonusScore, int totalScore, int oldLeaderboardScore,
              int newLeaderboardScore, Languages language, const std::string& category, Difficulties difficulty,
              int newWords);
    // After 500 ms, the scale-up of cells 0 to length - 1, 30 ms apart.
    Platform::Task AnimateCells(std::vector<CellController*> remainingWordCells, int length);
    void OnToMenuClick(int oldLeaderboardScore, int newLeaderboardScore);
    void OnAgainClick(Languages language, const std::string& category, Difficulties difficulty);
    void OnTranslation(Languages language, const std::string& remainingWord, const std::string& category);

private:
    Platform::Task CountUp(int showing, int baseScore, int timeBonusScore, int totalScore, int newWords);
    void CountLabel(Platform::UI::Label* label, int target);

    int showings = 0; // a later showing stops the count-up of an earlier one
};

} // namespace Tandorel
