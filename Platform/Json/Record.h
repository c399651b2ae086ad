#pragma once

#include <string_view>
#include <tuple>

namespace Platform::Json {

// One member of a record: its JSON name and the data member that holds it.
template <class R, class T>
struct Member {
    std::string_view name;
    T R::*field;
};

template <class R, class T>
constexpr Member<R, T> Field(std::string_view name, T R::*field)
{
    return {name, field};
}

// A record opts in to the JSON rules with one table of its members, in writing order, used by
// both the writer and the reader:
//
//     static constexpr auto JsonMembers() { return std::tuple(Field("Name", &Game::Name), ...); }
//
// A member left out of the table is never written and is skipped when read.
template <class R>
concept JsonRecord = requires { R::JsonMembers(); };

} // namespace Platform::Json
