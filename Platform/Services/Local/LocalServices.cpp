/*
 * Builds the services on the member copy of the configuration, written this->config because the
 * parameter of the same name hides it and ends with the constructor.
 */
#include "Platform/Services/Local/LocalServices.h"

namespace Platform::Local {

LocalServices::LocalServices(LocalServicesConfig config, Presenter& presenter, LocalServicesSettings settings)
    : config(config), ads(this->config, presenter), consent(this->config, presenter),
      terms(presenter, settings.appName, settings.openLink), analytics(this->config, settings.analyticsFile),
      permissions(this->config, presenter, settings.appName), notifications(permissions),
      review(this->config, presenter, settings.appName, settings.projectPage, settings.openLink)
{
    // Runs after all members are initialised, so the permissions that Open asks are ready.
    notifications.Open();
}

} // namespace Platform::Local
