/*
 * Builds the resource path of a board file and works out how far a placement's word extends across
 * the grid. Both distances multiply the word's length by the direction's step from DirectionSteps.
 */
#include "Scripts/Game/Board/BoardData.h"

#include "Platform/Text/Utf.h"
#include "Scripts/Game/Board/Direction.h"

#include <stdexcept>
#include <string>

namespace Tandorel {

namespace {

// The grid step of a direction; a value outside the eight raises the not-implemented error.
GridStep StepOf(Direction direction)
{
    const int d = static_cast<int>(direction);
    // Direction values index the table directly, so the range is checked first.
    if (d < 0 || d >= static_cast<int>(std::size(DirectionSteps)))
        throw std::logic_error("not implemented: direction " + std::to_string(d));
    return DirectionSteps[d];
}

int LengthOf(const std::string& word) { return static_cast<int>(Platform::Text::Utf16Length(word)); }

} // namespace

std::string BoardResourcePath(std::string_view language, std::string_view category, Difficulties difficulty,
                              std::string_view name)
{
    std::string path = "Boards/";
    path.append(language).append("/").append(category).append("/");
    path.append(Platform::Json::EnumName(difficulty)).append("/").append(name);
    return path;
}

// Signed, and counted in letters rather than steps between cells: four letters towards Bottom_Left
// give -4 columns, though the end cells are 3 apart.
int Placement::GetDistanceColumn() const { return StepOf(Direction).column * LengthOf(Word); }

int Placement::GetDistanceRow() const { return StepOf(Direction).row * LengthOf(Word); }

} // namespace Tandorel
