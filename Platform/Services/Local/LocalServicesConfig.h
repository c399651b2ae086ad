#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Local {

// How each local stand-in for an outside service answers. `Player` means the stand-in shows
// its dialog or advertisement and waits for the player; the other values answer by
// themselves, so that a run (or a test) can drive every outcome from outside: "reward" and
// "show" play an advertisement through, "close-early" closes it before its reward, "ok" shows
// the review prompt a moment and closes it, "allow", "deny", "granted" and "denied" answer the
// consent form or the permission without showing it.
enum class RewardedOutcome { Player, Reward, CloseEarly, NoFill, FailOpen };
enum class InterstitialOutcome { Player, Show, NoFill, FailOpen };
enum class BannerOutcome { Fill, NoFill };
enum class ConsentUpdateOutcome { Ok, Error };
enum class ConsentFormOutcome { Player, Allow, Deny, Error };
enum class AnalyticsOutcome { Available, Missing };
enum class PermissionOutcome { Player, Granted, Denied };
enum class ReviewOutcome { Player, Ok, Error };

struct LocalServicesConfig {
    double adLoadSeconds = 1;      // how long a load of any kind of advertisement takes
    double adCountdownSeconds = 5; // how long a full-screen advertisement plays
    RewardedOutcome rewarded = RewardedOutcome::Player;
    InterstitialOutcome interstitial = InterstitialOutcome::Player;
    BannerOutcome banner = BannerOutcome::Fill;
    ConsentUpdateOutcome consentUpdate = ConsentUpdateOutcome::Ok;
    ConsentFormOutcome consentForm = ConsentFormOutcome::Player;
    AnalyticsOutcome analytics = AnalyticsOutcome::Available;
    PermissionOutcome notifications = PermissionOutcome::Player;
    ReviewOutcome review = ReviewOutcome::Player;
};

// Reads the services file of the `--services` option:
//   {"ads": {"loadSeconds": 1, "countdownSeconds": 3,
//            "rewarded": "reward|close-early|no-fill|fail-open",
//            "interstitial": "show|no-fill|fail-open", "banner": "fill|no-fill"},
//    "consent": {"update": "ok|error", "form": "allow|deny|error"},
//    "analytics": "available|missing", "notifications": "granted|denied", "review": "ok|error"}
// Every member is optional; a missing one keeps its default above. Text that is not JSON, an
// unknown member, an unknown outcome or a number out of range gives none, with `error` naming
// the source, the member and the fault.
std::optional<LocalServicesConfig> ParseLocalServicesConfig(std::string_view text, const std::string& source,
                                                            std::string& error);
std::optional<LocalServicesConfig> ReadLocalServicesConfig(const std::string& file, std::string& error);

} // namespace Platform::Local
