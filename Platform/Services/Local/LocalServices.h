#pragma once

#include "Platform/Services/Local/LinkOpener.h"
#include "Platform/Services/Local/LocalAdNetwork.h"
#include "Platform/Services/Local/LocalAnalytics.h"
#include "Platform/Services/Local/LocalConsent.h"
#include "Platform/Services/Local/LocalNotifications.h"
#include "Platform/Services/Local/LocalPermissions.h"
#include "Platform/Services/Local/LocalReview.h"
#include "Platform/Services/Local/LocalServicesConfig.h"
#include "Platform/Services/Local/LocalSocialNetwork.h"

#include <filesystem>
#include <string>

namespace Platform::Local {

class Presenter;

struct LocalServicesSettings {
    std::string appName;                  // as the dialogs name the app
    std::filesystem::path analyticsFile;  // where usage events are appended
    std::string projectPage;              // offered by the review prompt
    LinkOpener openLink;                  // opens the links of the dialogs
};

// Every outside service of the desktop, made and installed together for one run of the game
// (each is Current() while this lives). Make it on the main thread with the preference store
// and the clock installed; the notifications that fell due while the game was closed are
// logged here. It must outlive the scene whose presenter it draws with.
class LocalServices {
public:
    LocalServices(LocalServicesConfig config, Presenter& presenter, LocalServicesSettings settings);
    LocalServices(const LocalServices&) = delete;
    LocalServices& operator=(const LocalServices&) = delete;

    const LocalServicesConfig config;
    LocalAdNetwork ads;
    LocalConsent consent;
    LocalTermsDialog terms;
    LocalAnalytics analytics;
    LocalSocialNetwork social;
    LocalPermissions permissions;
    LocalNotifications notifications;
    LocalReview review;

private:
    AdNetwork::Scope adsScope {ads};
    ConsentService::Scope consentScope {consent};
    TermsDialog::Scope termsScope {terms};
    Analytics::Scope analyticsScope {analytics};
    SocialNetwork::Scope socialScope {social};
    Permissions::Scope permissionsScope {permissions};
    Notifications::Scope notificationsScope {notifications};
    ReviewService::Scope reviewScope {review};
};

} // namespace Platform::Local
