/*
 * Turns the JSON text of a services file into a configuration, or into one message that says what
 * is wrong with it. ParseLocalServicesConfig hands Members a table of readers by member name; the
 * readers call Members again for nested objects, and Seconds or Outcome for values. These helpers
 * throw a Fault at the first problem, and the parser catches it and returns no configuration, so a
 * caller never gets a half-read one. Members left out of the file keep the defaults of
 * LocalServicesConfig.
 */
#include "Platform/Services/Local/LocalServicesConfig.h"

#include "Platform/Json/Json.h"

#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <utility>

namespace Platform::Local {

namespace {

using Json::Document;

// A fault in the file, with the member's path ("ads.rewarded").
struct Fault {
    // Does not name the file; ParseLocalServicesConfig puts that in front.
    std::string text;
};

// Finds the enum value for a name by exact comparison, upper and lower case included. The type and
// the length of the table are deduced from the array passed in, so each table can have its own
// enum and size.
template <class E, size_t N>
E Outcome(const Document& value, const std::string& path, const std::array<std::pair<const char*, E>, N>& names)
{
    // Built before the checks because both faults list the choices; the table for "banner" gives
    // "fill", "no-fill".
    std::string allowed;
    for (const auto& [name, outcome] : names) allowed += std::string(allowed.empty() ? "" : ", ") + "\"" + name + "\"";
    if (!value.is_string()) throw Fault {"\"" + path + "\" must be one of " + allowed + ", not " + value.dump()};
    const auto text = value.get<std::string>();
    for (const auto& [name, outcome] : names)
        if (text == name) return outcome;
    throw Fault {"\"" + path + "\" names an unknown outcome \"" + text + "\" (one of " + allowed + ")"};
}

double Seconds(const Document& value, const std::string& path)
{
    // The test for a number comes first, so get<double>() is not reached for a string or an
    // object. Both limits are allowed: 0 and 3600 pass, while -1 and 3601 are faults.
    if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0 || value.get<double>() > 3600)
        throw Fault {"\"" + path + "\" must be a number of seconds from 0 to 3600, not " + value.dump()};
    return value.get<double>();
}

// Walks an object's members, each handled by the reader of its name; any other name is a fault.
void Members(const Document& object, const std::string& path,
             const std::map<std::string, std::function<void(const Document&, const std::string&)>>& readers)
{
    if (!object.is_object()) throw Fault {"\"" + path + "\" must be an object, not " + object.dump()};
    for (const auto& [name, value] : object.items()) {
        // The top level has an empty path, so "ads" stays "ads", and inside it "rewarded" becomes
        // "ads.rewarded". The readers get this full path and use it in their own faults.
        const std::string member = path.empty() ? name : path + "." + name;
        auto reader = readers.find(name);
        // An unknown name is refused, not skipped, so a misspelled member cannot silently leave a
        // default in place: "reward" within "ads" is reported as "ads.reward".
        if (reader == readers.end()) throw Fault {"unknown member \"" + member + "\""};
        reader->second(value, member);
    }
}

} // namespace

// The source is used only in messages, and error is written only on failure.
std::optional<LocalServicesConfig> ParseLocalServicesConfig(std::string_view text, const std::string& source,
                                                            std::string& error)
{
    std::string fault;
    auto document = Json::Parse(text, fault);
    if (!document) {
        error = "the services file " + source + " is not valid JSON (" + fault + ")";
        return std::nullopt;
    }
    LocalServicesConfig config;
    try {
        // Checked here although Members checks it too, because with the empty path its message
        // would name the member "".
        if (!document->is_object()) throw Fault {"it must hold a JSON object"};
        // The readers write into config by reference while the file is walked. They run only
        // within this call, so the references stay valid; when a later member faults, what was
        // already written is discarded with config.
        Members(*document, "", {
            {"ads", [&](const Document& ads, const std::string& path) {
                Members(ads, path, {
                    {"loadSeconds", [&](const Document& v, const std::string& p) { config.adLoadSeconds = Seconds(v, p); }},
                    {"countdownSeconds", [&](const Document& v, const std::string& p) { config.adCountdownSeconds = Seconds(v, p); }},
                    {"rewarded", [&](const Document& v, const std::string& p) {
                        // The names on the left are the file's vocabulary; the enum values are
                        // what the services act on. A new outcome needs a pair here before a file
                        // can choose it.
                        config.rewarded = Outcome(v, p, std::array {std::pair {"reward", RewardedOutcome::Reward},
                            std::pair {"close-early", RewardedOutcome::CloseEarly}, std::pair {"no-fill", RewardedOutcome::NoFill},
                            std::pair {"fail-open", RewardedOutcome::FailOpen}});
                    }},
                    {"interstitial", [&](const Document& v, const std::string& p) {
                        config.interstitial = Outcome(v, p, std::array {std::pair {"show", InterstitialOutcome::Show},
                            std::pair {"no-fill", InterstitialOutcome::NoFill}, std::pair {"fail-open", InterstitialOutcome::FailOpen}});
                    }},
                    {"banner", [&](const Document& v, const std::string& p) {
                        config.banner = Outcome(v, p, std::array {std::pair {"fill", BannerOutcome::Fill},
                            std::pair {"no-fill", BannerOutcome::NoFill}});
                    }},
                });
            }},
            {"consent", [&](const Document& consent, const std::string& path) {
                Members(consent, path, {
                    {"update", [&](const Document& v, const std::string& p) {
                        config.consentUpdate = Outcome(v, p, std::array {std::pair {"ok", ConsentUpdateOutcome::Ok},
                            std::pair {"error", ConsentUpdateOutcome::Error}});
                    }},
                    {"form", [&](const Document& v, const std::string& p) {
                        // The outcome that leaves the form to the player has no name here, so a
                        // file cannot ask for it by writing one.
                        config.consentForm = Outcome(v, p, std::array {std::pair {"allow", ConsentFormOutcome::Allow},
                            std::pair {"deny", ConsentFormOutcome::Deny}, std::pair {"error", ConsentFormOutcome::Error}});
                    }},
                });
            }},
            {"analytics", [&](const Document& v, const std::string& p) {
                config.analytics = Outcome(v, p, std::array {std::pair {"available", AnalyticsOutcome::Available},
                    std::pair {"missing", AnalyticsOutcome::Missing}});
            }},
            {"notifications", [&](const Document& v, const std::string& p) {
                // As with the consent form, asking the player has no name in this table. The value
                // chosen here makes LocalPermissions answer without a dialog.
                config.notifications = Outcome(v, p, std::array {std::pair {"granted", PermissionOutcome::Granted},
                    std::pair {"denied", PermissionOutcome::Denied}});
            }},
            {"review", [&](const Document& v, const std::string& p) {
                // "ok" also makes the review prompt close by itself, and "error" makes the request
                // for the flow fail.
                config.review = Outcome(v, p, std::array {std::pair {"ok", ReviewOutcome::Ok}, std::pair {"error", ReviewOutcome::Error}});
            }},
        });
    } catch (const Fault& f) {
        // A misspelled member in a file a.json gives: the services file a.json: unknown member
        // "ads.reward".
        error = "the services file " + source + ": " + f.text;
        return std::nullopt;
    }
    return config;
}

std::optional<LocalServicesConfig> ReadLocalServicesConfig(const std::string& file, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    // Only a file that does not open is reported here; faults in its content are reported by the
    // parser.
    if (!in) {
        error = "cannot read the services file " + file;
        return std::nullopt;
    }
    std::ostringstream text;
    // An empty file puts nothing into text, and the parser is then given an empty string to judge.
    text << in.rdbuf();
    return ParseLocalServicesConfig(text.str(), file, error);
}

} // namespace Platform::Local
