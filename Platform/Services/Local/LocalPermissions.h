#pragma once

#include "Platform/Containers/OrderedMap.h"
#include "Platform/Json/Record.h"
#include "Platform/Services/Local/LocalServicesConfig.h"
#include "Platform/Services/Notifications.h"

#include <optional>
#include <string>

namespace Platform::Local {

class Presenter;

// The player's answers to permission requests, by permission name.
struct PermissionAnswers {
    OrderedMap<std::string, bool> Granted;

    static constexpr auto JsonMembers() { return std::tuple(Json::Field("Granted", &PermissionAnswers::Granted)); }
};

// Run-time permissions of the desktop: a request shows a dialog of our own ("Allow" / "Don't
// allow"), or is answered by the configuration; the answer is kept in the preference store
// under "services.permissions", so later starts see it. A stored record that does not read is
// kept aside and counts as no answer.
class LocalPermissions final : public Permissions {
public:
    static constexpr const char* StoreKey = "services.permissions";

    LocalPermissions(const LocalServicesConfig& config, Presenter& presenter, std::string appName);

    bool HasPermission(const std::string& permission) const override;
    void RequestPermission(const std::string& permission) override;

    // The answer stored for the permission, if any.
    std::optional<bool> Answer(const std::string& permission) const;

private:
    void Decide(const std::string& permission, bool granted);
    const PermissionAnswers& Answers() const;

    const LocalServicesConfig& config;
    Presenter& presenter;
    std::string appName;
    mutable std::optional<PermissionAnswers> answers;
    bool asking = false;
};

} // namespace Platform::Local
