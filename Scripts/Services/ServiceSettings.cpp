/*
 * Hands the build's macro values out as C strings, so callers need these functions and not the
 * macros. A build that leaves one of the five undefined stops at the #error.
 */
#include "Scripts/Services/ServiceSettings.h"

// Given by the build, which checks the host and the page.
#if !defined(TANDOREL_BANNER_AD_UNIT) || !defined(TANDOREL_INTERSTITIAL_AD_UNIT) || !defined(TANDOREL_REWARDED_AD_UNIT) \
    || !defined(TANDOREL_POLICY_HOST) || !defined(TANDOREL_PROJECT_PAGE)
#error "the outside services' settings must be defined by the build"
#endif

namespace Tandorel::ServiceSettings {

const char* BannerAdUnit() { return TANDOREL_BANNER_AD_UNIT; }
const char* InterstitialAdUnit() { return TANDOREL_INTERSTITIAL_AD_UNIT; }
const char* RewardedAdUnit() { return TANDOREL_REWARDED_AD_UNIT; }
const char* PolicyHost() { return TANDOREL_POLICY_HOST; }
const char* ProjectPage() { return TANDOREL_PROJECT_PAGE; }

} // namespace Tandorel::ServiceSettings
