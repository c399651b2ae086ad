#pragma once

namespace Tandorel {

// The one instance of a service that keeps no state of its own (its state lives in the user
// record): made with T's parameterless constructor when first used, never replaced.
template <class T>
class Singleton {
public:
    static T& Instance()
    {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

} // namespace Tandorel
