#pragma once

#include "Platform/Containers/OrderedSet.h"
#include "Platform/Scene/Component.h"
#include "Scripts/Game.h"
#include "Scripts/Languages.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Tandorel {

class WordController;
class WordInfoController;

// The words to find under the grid: sorted, broken into lines with "-" between neighbours,
// new words in their own colour, found ones struck through. A click opens the word popup.
class WordsController : public Platform::ComponentOf<WordsController> {
public:
    // Set in the scene: the two templates (detached objects the list copies) and the popup.
    const Platform::SceneObject* itemTemplate = nullptr; // a label on a button, with a WordController
    const Platform::SceneObject* lineTemplate = nullptr; // a container laying out its items side by side
    WordInfoController* wordInfoController = nullptr;

    // At every game start or resume: lays the words out, then marks the game's found words.
    void Initialize(const std::vector<std::string>& words, const Platform::OrderedSet<std::string>& newWords,
                    const Game& lastGame);
    void PlaceWords(Languages language, const std::string& category, const std::vector<std::string>& words,
                    const Platform::OrderedSet<std::string>& newWords);
    // Marks a word of the list found; a separator turns found once both its neighbours are.
    void SetAsFound(const std::string& word);
    // The line budget in letters: 32 for Japanese, Hindi and Korean, 35 for the others.
    static int GetMaxWidth(Languages language);

    // The item of a word of the current list, or null; for tests and inspection.
    WordController* ItemOf(const std::string& word) const;

private:
    std::unordered_map<std::string, WordController*> wordsControllers;
};

} // namespace Tandorel
