// Not built yet: the word list comes with the game screen.
#include "Scripts/Game/Words/WordController.h"
#include "Scripts/Game/Words/WordsController.h"

namespace Tandorel {

void WordController::Initialize(const std::string&, bool, std::function<void()>) {}
void WordController::SetAsFound() {}
void WordController::SetFontSize(int) {}
void WordController::RemapLinks(const Platform::CloneMap&) {}

void WordsController::Initialize(const std::vector<std::string>&, const Platform::OrderedSet<std::string>&, const Game&) {}
void WordsController::PlaceWords(Languages, const std::string&, const std::vector<std::string>&, const Platform::OrderedSet<std::string>&) {}
void WordsController::SetAsFound(const std::string&) {}
int WordsController::GetMaxWidth(Languages) { return 35; }
WordController* WordsController::ItemOf(const std::string&) const { return nullptr; }
void WordsController::RemapLinks(const Platform::CloneMap&) {}

} // namespace Tandorel
