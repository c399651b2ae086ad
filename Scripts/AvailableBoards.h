#pragma once

#include "Platform/Containers/OrderedMap.h"
#include "Platform/Json/Record.h"
#include "Scripts/Difficulties.h"

#include <optional>
#include <string>
#include <vector>

namespace Tandorel {

// The boards of one category of one language.
struct AvailableBoardsForCategory {
    // Board names per difficulty, in dealing order.
    std::optional<Platform::OrderedMap<Difficulties, std::vector<std::string>>> Boards;
    // Distinct words over the category's boards ("Mixed": over every board of the language).
    int UniqueWordsCount = 0;

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        return std::tuple(Field("Boards", &AvailableBoardsForCategory::Boards),
                          Field("UniqueWordsCount", &AvailableBoardsForCategory::UniqueWordsCount));
    }
};

struct AvailableBoardsForLanguage {
    Platform::OrderedMap<std::string, AvailableBoardsForCategory> Categories; // by category key

    static constexpr auto JsonMembers()
    {
        return std::tuple(Platform::Json::Field("Categories", &AvailableBoardsForLanguage::Categories));
    }
};

// The board index, resource "Boards/AvailableBoards": language name (exact, as "English")
// to category key to difficulty to board names.
struct AvailableBoards {
    Platform::OrderedMap<std::string, AvailableBoardsForLanguage> Languages;

    static constexpr auto JsonMembers() { return std::tuple(Platform::Json::Field("Languages", &AvailableBoards::Languages)); }
};

} // namespace Tandorel
