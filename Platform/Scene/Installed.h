#pragma once

namespace Platform {

// The one instance of a service that the running game (or a test) has installed, such as the
// clock or the preference store. A Scope installs an instance until it goes away; scopes nest,
// and the previous instance comes back when the inner scope ends. Main thread only.
template <class T>
class Installed {
public:
    static T* Get() { return current; }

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
