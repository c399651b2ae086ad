/*
 * Finds the installed application information service and answers identifier requests from the
 * preference store and the installed advertising network.
 */
#include "Platform/Services/AppInfo.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Services/AdNetwork.h"
#include "Platform/Services/InstallId.h"
#include "Platform/Storage/PreferenceStore.h"

#include <stdexcept>

namespace Platform {

AppInfo& AppInfo::Current()
{
    AppInfo* installed = Installed<AppInfo>::Get();
    if (!installed) throw std::logic_error("no application information service is installed");
    return *installed;
}

std::string LocalAppInfo::DeviceIdentifier() { return InstallId::Get(PreferenceStore::Current()); }

void LocalAppInfo::RequestAdvertisingIdentifier(AdvertisingIdCallback callback)
{
    if (!callback) return;
    if (auto* network = Installed<AdNetwork>::Get()) {
        network->RequestAdvertisingId([callback = std::move(callback)](const std::string& id) {
            // An id such as "ab12" gives trackingEnabled true and no error; an empty id gives
            // false and the reason.
            callback({id, !id.empty(), id.empty() ? "the advertising network has no advertising identifier" : ""});
        });
        return;
    }
    // Posted rather than called here, so the callback never runs inside the request, just as with
    // a network.
    Scene::Current().Queue().Post([callback = std::move(callback)] {
        callback({"", false, "no advertising network is installed"});
    });
}

} // namespace Platform
