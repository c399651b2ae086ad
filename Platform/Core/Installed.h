#pragma once

#include <stdexcept>
#include <string>

namespace Platform {

// The one instance of a service that the running game (or a test) has installed, such as the
// clock or the preference store. A Scope installs an instance until it goes away; scopes nest,
// and the previous instance comes back when the inner scope ends. Main thread only.
template <class T>
class Installed {
public:
    static T* Get() { return current; }
    // The installed instance; a program or test that forgot to install one fails loudly
    // (std::logic_error naming `what`) instead of running on a stand-in.
    static T& Require(const char* what)
    {
        if (!current) throw std::logic_error(std::string("no ") + what + " is installed");
        return *current;
    }

    class Scope {
    public:
        explicit Scope(T& instance) : previous(current) { current = &instance; }
        ~Scope() { current = previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        T* previous;
    };

private:
    inline static T* current = nullptr;
};

} // namespace Platform
