#pragma once

#include "Platform/Core/Lifetime.h"
#include "Platform/Json/Record.h"
#include "Platform/Services/Consent.h"
#include "Platform/Services/Local/LinkOpener.h"
#include "Platform/Services/Local/LocalServicesConfig.h"
#include "Platform/Time/DateTime.h"

#include <optional>
#include <string>

namespace Platform::Local {

class Presenter;

// The player's decision on advertising, as the local consent service keeps it.
struct ConsentDecision {
    bool CanRequestAds = false;
    DateTime DecidedAt;

    static constexpr auto JsonMembers()
    {
        return std::tuple(Json::Field("CanRequestAds", &ConsentDecision::CanRequestAds),
                          Json::Field("DecidedAt", &ConsentDecision::DecidedAt));
    }
};

// The consent service of the desktop. The player's decision is kept in the preference store
// under "services.consent"; the form ("Allow" / "Don't allow") is required, and shown, only
// while no decision is stored. A stored decision that does not read is kept aside and counts
// as none, so the form is asked again. The update answers in the next frame; the outcomes of
// the update and of the form can come from the configuration instead of the player.
class LocalConsent final : public ConsentService {
public:
    static constexpr const char* StoreKey = "services.consent";

    LocalConsent(const LocalServicesConfig& config, Presenter& presenter);

    void RequestConsentInfoUpdate(Callback done) override;
    void LoadAndShowConsentFormIfRequired(Callback done) override;
    bool CanRequestAds() const override;

    // The decision stored, read from the store on first use.
    const std::optional<ConsentDecision>& Decision() const;

private:
    void Decide(bool allowed);

    const LocalServicesConfig& config;
    Presenter& presenter;
    mutable bool read = false;
    mutable std::optional<ConsentDecision> decision;
    LifeToken life;
};

// Whether the terms shown were accepted, and when that last changed.
struct TermsState {
    bool Accepted = false;
    DateTime At;

    static constexpr auto JsonMembers()
    {
        return std::tuple(Json::Field("Accepted", &TermsState::Accepted), Json::Field("At", &TermsState::At));
    }
};

// The terms dialog of the desktop: the two links open with the game's URL opener and leave
// the dialog open; "Accept" closes it. Showing it and accepting it are kept in the preference
// store under "services.terms", so a dialog left open when the game ended is still pending at
// the next start (a record that does not read is kept aside and counts as nothing pending).
class LocalTermsDialog final : public TermsDialog {
public:
    static constexpr const char* StoreKey = "services.terms";

    LocalTermsDialog(Presenter& presenter, std::string appName, LinkOpener openLink);

    void Show(const std::string& privacyPolicyLink, const std::string& termsOfUseLink, std::function<void()> onClosed) override;
    bool IsPending() const override;

private:
    void Keep(bool accepted);

    mutable std::optional<bool> pending;
    Presenter& presenter;
    std::string appName;
    LinkOpener openLink;
};

} // namespace Platform::Local
