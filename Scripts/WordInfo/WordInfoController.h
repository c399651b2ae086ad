#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Languages.h"

#include <string>

namespace Tandorel {

// The word popup with a word's translation and description. Only its place exists so far:
// opening it says in the log which word was asked for.
class WordInfoController : public Platform::ComponentOf<WordInfoController> {
public:
    void Open(Languages language, const std::string& word, const std::string& category);
};

} // namespace Tandorel
