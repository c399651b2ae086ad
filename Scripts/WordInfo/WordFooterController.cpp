#include "Scripts/WordInfo/WordFooterController.h"

#include "Platform/Log/Log.h"

namespace Tandorel {

void WordFooterController::Initialize() { lastWord.clear(); }

void WordFooterController::SetWord(const std::string& word, Languages)
{
    lastWord = word;
    Platform::Log::Info("Found word: " + word);
}

} // namespace Tandorel
