#pragma once

#include "Platform/Core/Installed.h"

#include <functional>
#include <string>

namespace Platform {

// What the game may know of itself and the device: its version text, an identifier of the
// device and, asynchronously, the advertising identifier.
class AppInfo {
public:
    struct AdvertisingIdAnswer {
        std::string id;              // empty when there is none
        bool trackingEnabled = false;
        std::string error;           // why there is none, when there is none
    };
    using AdvertisingIdCallback = std::function<void(const AdvertisingIdAnswer&)>;

    virtual ~AppInfo() = default;

    virtual std::string VersionText() const = 0;
    virtual std::string DeviceIdentifier() = 0;
    // Answers later on the main thread (never inside this call).
    virtual void RequestAdvertisingIdentifier(AdvertisingIdCallback callback) = 0;

    // The installed service; throws std::logic_error when none is installed.
    static AppInfo& Current();
    using Scope = Installed<AppInfo>::Scope;
};

// The local service: the version the build gives, the installation's own random identifier
// (InstallId) in place of a device identifier, and the advertising identifier of the installed
// advertising network (with none installed, an empty id and the reason).
class LocalAppInfo final : public AppInfo {
public:
    explicit LocalAppInfo(std::string version) : version(std::move(version)) {}

    std::string VersionText() const override { return version; }
    std::string DeviceIdentifier() override;
    void RequestAdvertisingIdentifier(AdvertisingIdCallback callback) override;

private:
    std::string version;
};

} // namespace Platform
