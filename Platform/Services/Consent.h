#pragma once

#include "Platform/Core/Installed.h"

#include <functional>
#include <optional>
#include <string>

namespace Platform {

// The player's consent to advertising. Answers may come on any thread.
class ConsentService {
public:
    // None when the step succeeded, else the error's text.
    using Callback = std::function<void(const std::optional<std::string>& error)>;

    virtual ~ConsentService() = default;
    // Brings the consent information up to date; `done` runs once with the result.
    virtual void RequestConsentInfoUpdate(Callback done) = 0;
    // Shows the consent form when one is required (no decision is known); `done` runs once: at
    // once when no form is needed, else when the form is answered.
    virtual void LoadAndShowConsentFormIfRequired(Callback done) = 0;
    // True when the player's decision allows asking for advertisements.
    virtual bool CanRequestAds() const = 0;

    static ConsentService& Current() { return Installed<ConsentService>::Require("consent service"); }
    using Scope = Installed<ConsentService>::Scope;
};

// The terms dialog of a first run, with its privacy-policy and terms-of-use links.
class TermsDialog {
public:
    virtual ~TermsDialog() = default;
    // Shows the dialog; `onClosed` runs once when the player closes it.
    virtual void Show(const std::string& privacyPolicyLink, const std::string& termsOfUseLink,
                      std::function<void()> onClosed) = 0;
    // True when the dialog was shown on this device and the player left the game before
    // closing it, so it is still owed to the player.
    virtual bool IsPending() const = 0;

    static TermsDialog& Current() { return Installed<TermsDialog>::Require("terms dialog"); }
    using Scope = Installed<TermsDialog>::Scope;
};

} // namespace Platform
