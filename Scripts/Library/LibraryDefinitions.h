#pragma once

#include "Platform/Json/Record.h"

#include <optional>
#include <string>
#include <vector>

namespace Tandorel {

// One level of the library.
struct LibraryEntryDefinitionsData {
    std::string Title;
    std::string Description;
    std::string SourceLabel;
    std::optional<std::string> SourceAddress; // none hides the source button
    int WordsRequirements = 0;                // total of found words that completes the level

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        using R = LibraryEntryDefinitionsData;
        return std::tuple(Field("Title", &R::Title), Field("Description", &R::Description),
                          Field("SourceLabel", &R::SourceLabel), Field("SourceAddress", &R::SourceAddress),
                          Field("WordsRequirements", &R::WordsRequirements));
    }
};

// The level ladder, resource "LibraryDefinitions", level 1 first.
struct LibraryDefinitions {
    std::vector<LibraryEntryDefinitionsData> Definitions;

    static constexpr auto JsonMembers() { return std::tuple(Platform::Json::Field("Definitions", &LibraryDefinitions::Definitions)); }
};

} // namespace Tandorel
