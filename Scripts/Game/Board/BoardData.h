#pragma once

#include "Platform/Json/Record.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Game/Board/Direction.h"

#include <string>
#include <string_view>
#include <vector>

namespace Tandorel {

// One hidden word of a board file. Its start and end cells decide whether a selection finds
// it; Direction plays no part in that.
struct Placement {
    std::string Word;
    Tandorel::Direction Direction {};
    int StartingColumnIndex = 0;
    int StartingRowIndex = 0;
    int EndingColumnIndex = 0;
    int EndingRowIndex = 0;

    // The word's length in UTF-16 code units along the direction's column and row steps.
    // Throws std::logic_error ("not implemented") for a value that is not a direction.
    int GetDistanceColumn() const;
    int GetDistanceRow() const;

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        return std::tuple(Field("Word", &Placement::Word), Field("Direction", &Placement::Direction),
                          Field("StartingColumnIndex", &Placement::StartingColumnIndex),
                          Field("StartingRowIndex", &Placement::StartingRowIndex),
                          Field("EndingColumnIndex", &Placement::EndingColumnIndex),
                          Field("EndingRowIndex", &Placement::EndingRowIndex));
    }
};

// A board file, resource "Boards/{language}/{category}/{difficulty}/{name}".
struct BoardData;
// That resource path; `language` is the value name of the language ("English").
std::string BoardResourcePath(std::string_view language, std::string_view category, Difficulties difficulty,
                              std::string_view name);

struct BoardData {
    std::vector<std::vector<std::string>> Board; // rows top first, letters left first
    std::vector<Placement> Placements;

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        return std::tuple(Field("Board", &BoardData::Board), Field("Placements", &BoardData::Placements));
    }
};

} // namespace Tandorel
