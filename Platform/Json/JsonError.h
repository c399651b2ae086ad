#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Json {

// A text that does not hold the record it should: thrown while reading, caught at the edge
// (Read below) and turned into an error value. The message names the place, as
// "$.LastGame.BoardCompleted[3]: rows of different lengths".
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform::Json
