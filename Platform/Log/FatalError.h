#pragma once

#include <stdexcept>

namespace Platform {

// A fault the game cannot run with, such as a built-in resource that is missing or broken.
// Nothing catches it inside the game: it ends the run, and the app prints its message and
// exits with a non-zero code. Stored player data is never the cause of one.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Platform
