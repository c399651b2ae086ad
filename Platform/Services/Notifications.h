#pragma once

#include "Platform/Core/Installed.h"
#include "Platform/Time/DateTime.h"

#include <string>

namespace Platform {

// The run-time permission to post notifications.
inline constexpr const char* PostNotificationsPermission = "android.permission.POST_NOTIFICATIONS";

// Run-time permissions of the device, such as the one to post notifications.
class Permissions {
public:
    virtual ~Permissions() = default;
    virtual bool HasPermission(const std::string& permission) const = 0;
    // Asks the player; the answer comes later and is not reported (HasPermission tells it).
    virtual void RequestPermission(const std::string& permission) = 0;

    static Permissions& Current() { return Installed<Permissions>::Require("permission service"); }
    using Scope = Installed<Permissions>::Scope;
};

struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3; // the platform's default importance
};

// A one-shot local notification.
struct Notification {
    std::string Title;
    std::string Text;
    DateTime FireTime; // local time of the device
};

// Local notifications of the app.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Send(const Notification& notification, const std::string& channelId) = 0;
    // Cancels every scheduled notification of the app and removes those shown.
    virtual void CancelAll() = 0;

    static Notifications& Current() { return Installed<Notifications>::Require("notification service"); }
    using Scope = Installed<Notifications>::Scope;
};

} // namespace Platform
