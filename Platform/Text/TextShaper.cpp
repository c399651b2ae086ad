/*
 * Keeps the current shaper in one plain pointer that Scope swaps and later puts back, so scopes
 * must end in the reverse order of their creation.
 */
#include "Platform/Text/TextShaper.h"

#include <stdexcept>

namespace Platform::Text {

namespace {
TextShaper* currentShaper = nullptr;
}

TextShaper& TextShaper::Current()
{
    if (!currentShaper) throw std::logic_error("no text shaper is set: make one current with TextShaper::Scope");
    return *currentShaper;
}

TextShaper* TextShaper::TryCurrent() { return currentShaper; }

TextShaper::Scope::Scope(TextShaper& shaper) : previous(currentShaper) { currentShaper = &shaper; }
TextShaper::Scope::~Scope() { currentShaper = previous; }

} // namespace Platform::Text
