#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Languages.h"

#include <string>

namespace Tandorel {

// The found-word banner under the grid. It is only a place on the game screen so far: it
// remembers the last word and says in the log what it would show.
class WordFooterController : public Platform::ComponentOf<WordFooterController> {
public:
    void Initialize();
    void SetWord(const std::string& word, Languages language);

    const std::string& LastWord() const { return lastWord; }

private:
    std::string lastWord;
};

} // namespace Tandorel
