#pragma once

#include "Platform/Containers/Grid.h"
#include "Platform/Containers/OrderedSet.h"
#include "Platform/Json/Record.h"
#include "Platform/Time/TimeSpan.h"
#include "Scripts/Difficulties.h"
#include "Scripts/Languages.h"

#include <string>

namespace Tandorel {

// The game in progress, kept as the user record's LastGame. Made only when a board is dealt.
struct Game {
    std::string Name;             // board name: the last part of the board file's path
    Languages Language {};
    std::string Category;         // category key of the board
    Difficulties Difficulty {};
    bool IsFinished = false;      // every word found, or the game was quit; never resumed then
    Platform::TimeSpan Duration;  // active play time so far
    Platform::OrderedSet<std::string> FoundWords;
    Platform::Grid<bool> BoardCompleted; // rows x columns: the cell belongs to a found word

    static constexpr auto JsonMembers()
    {
        using Platform::Json::Field;
        return std::tuple(Field("Name", &Game::Name), Field("Language", &Game::Language),
                          Field("Category", &Game::Category), Field("Difficulty", &Game::Difficulty),
                          Field("IsFinished", &Game::IsFinished), Field("Duration", &Game::Duration),
                          Field("FoundWords", &Game::FoundWords), Field("BoardCompleted", &Game::BoardCompleted));
    }
};

} // namespace Tandorel
