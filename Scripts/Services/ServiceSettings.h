#pragma once

namespace Tandorel::ServiceSettings {

// Settings of the build (CMake cache variables of the same names with TANDOREL_ in front),
// never literals in code.
const char* BannerAdUnit();
const char* InterstitialAdUnit();
const char* RewardedAdUnit();
// The web host of the privacy policy and the terms of use ("/PrivacyPolicy.html" and
// "/TermsOfUse.html" under https).
const char* PolicyHost();
// The project's page, offered by the review prompt of the desktop.
const char* ProjectPage();

} // namespace Tandorel::ServiceSettings
