#include "Scripts/Game/Board/BoardData.h"

#include "Platform/Text/Utf.h"

#include <stdexcept>

namespace Tandorel {

int Placement::GetDistanceColumn() const
{
    int length = static_cast<int>(Platform::Text::Utf16Length(Word));
    switch (Direction) {
    case Direction::Top:
    case Direction::Bottom: return 0;
    case Direction::Top_Right:
    case Direction::Right:
    case Direction::Bottom_Right: return length;
    case Direction::Bottom_Left:
    case Direction::Left:
    case Direction::Top_Left: return -length;
    }
    throw std::logic_error("not implemented: direction " + std::to_string(static_cast<int>(Direction)));
}

int Placement::GetDistanceRow() const
{
    int length = static_cast<int>(Platform::Text::Utf16Length(Word));
    switch (Direction) {
    case Direction::Left:
    case Direction::Right: return 0;
    case Direction::Bottom_Right:
    case Direction::Bottom:
    case Direction::Bottom_Left: return length;
    case Direction::Top:
    case Direction::Top_Right:
    case Direction::Top_Left: return -length;
    }
    throw std::logic_error("not implemented: direction " + std::to_string(static_cast<int>(Direction)));
}

} // namespace Tandorel
