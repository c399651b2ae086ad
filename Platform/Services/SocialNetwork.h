#pragma once

#include "Platform/Core/Installed.h"

#include <functional>

namespace Platform {

// The social network's app-activation report.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual bool IsInitialized() const = 0;
    // `done` runs once after the attempt, on any thread; IsInitialized tells how it went.
    virtual void Initialize(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;

    static SocialNetwork& Current() { return Installed<SocialNetwork>::Require("social network"); }
    using Scope = Installed<SocialNetwork>::Scope;
};

} // namespace Platform
