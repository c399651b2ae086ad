/*
 * Keeps two answers of the player in the preference store, the decision on advertising and the
 * acceptance of the terms, and asks for them with dialogs. Both classes read their record on first
 * use and then answer from memory; Decide and Keep are where memory and store change together.
 * Consent is asked for only while no decision exists, whereas the terms are shown on each call of
 * Show.
 */
#include "Platform/Services/Local/LocalConsent.h"

#include "Platform/Log/Log.h"
#include "Platform/Services/Local/Presenter.h"
#include "Platform/Storage/StoredRecord.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/Time/Clock.h"

namespace Platform::Local {

LocalConsent::LocalConsent(const LocalServicesConfig& config, Presenter& presenter) : config(config), presenter(presenter) {}

const std::optional<ConsentDecision>& LocalConsent::Decision() const
{
    // An empty decision is a valid result of reading, so a separate flag tells "nothing stored"
    // from "not read yet"; without it the store would be read on each call until a decision
    // exists.
    if (!read) {
        read = true;
        decision = ReadStoredRecord<ConsentDecision>(PreferenceStore::Current(), StoreKey);
    }
    return decision;
}

// No decision counts as no consent.
bool LocalConsent::CanRequestAds() const { return Decision() && Decision()->CanRequestAds; }

void LocalConsent::RequestConsentInfoUpdate(Callback done)
{
    auto update = [](ConsentUpdateOutcome outcome, Callback done) -> Task {
        co_await NextFrame();
        if (outcome == ConsentUpdateOutcome::Error) done("the consent information could not be brought up to date");
        else done(std::nullopt);
    };
    // Fills the cache now, so that later questions about the decision need no read of the store.
    Decision();
    Spawn(update(config.consentUpdate, std::move(done)), life.Watch());
}

void LocalConsent::LoadAndShowConsentFormIfRequired(Callback done)
{
    // A stored refusal is a decision too, so the player who refused is not asked again. Here done
    // runs before the method returns, unlike the update's, which runs in the next frame.
    if (Decision()) {
        done(std::nullopt);
        return;
    }
    switch (config.consentForm) {
    case ConsentFormOutcome::Error:
        done("the consent form could not be shown");
        return;
    case ConsentFormOutcome::Allow:
    case ConsentFormOutcome::Deny:
        // A configured answer is stored like one given in the form, so a later run without that
        // configuration finds it and shows no form.
        Decide(config.consentForm == ConsentFormOutcome::Allow);
        done(std::nullopt);
        return;
    case ConsentFormOutcome::Player:
        break;
    }
    DialogSpec form;
    form.Name = "ConsentForm";
    form.Title = "Your privacy";
    form.Text = "The game is free: it shows advertisements, and a tip is paid for by watching one. May our advertising "
                "partners use data from this device to choose the advertisements you see? Without your consent no "
                "advertisements are shown, and tips are not available.";
    // Both buttons hold a copy of this handler and of done. It uses this, so the service has to
    // live as long as the form can be answered.
    auto answer = [this, done](bool allowed) {
        Decide(allowed);
        done(std::nullopt);
    };
    form.Buttons = {DialogButton {"AllowButton", "Allow", DialogButtonStyle::Primary, [answer] { answer(true); }},
                    DialogButton {"DenyButton", "Don't allow", DialogButtonStyle::Secondary, [answer] { answer(false); }}};
    presenter.ShowDialog(form);
}

void LocalConsent::Decide(bool allowed)
{
    decision = ConsentDecision {allowed, Clock::Current().UtcNow()};
    // Marks the cache as filled, so that Decision() does not replace the new value with a read of
    // the store.
    read = true;
    WriteStoredRecord(PreferenceStore::Current(), StoreKey, *decision);
    Log::Info(std::string("Consent: advertising ") + (allowed ? "allowed" : "not allowed") + " by the player");
}

LocalTermsDialog::LocalTermsDialog(Presenter& presenter, std::string appName, LinkOpener openLink)
    : presenter(presenter), appName(std::move(appName)), openLink(std::move(openLink))
{
}

void LocalTermsDialog::Show(const std::string& privacyPolicyLink, const std::string& termsOfUseLink, std::function<void()> onClosed)
{
    DialogSpec dialog;
    dialog.Name = "TermsDialog";
    dialog.Title = "Welcome to " + appName;
    dialog.Text = "Before you play, please take a moment for our privacy policy and our terms of use. By playing you "
                  "accept them.";
    // The link handlers hold their own copies of the opener and the link, and work without this
    // object; the accept handler does need it.
    auto open = openLink;
    dialog.Buttons = {
        DialogButton {"PrivacyPolicyLink", "Privacy policy", DialogButtonStyle::Link, [open, privacyPolicyLink] { if (open) open(privacyPolicyLink); }},
        DialogButton {"TermsOfUseLink", "Terms of use", DialogButtonStyle::Link, [open, termsOfUseLink] { if (open) open(termsOfUseLink); }},
        DialogButton {"AcceptButton", "Accept", DialogButtonStyle::Primary, [this, onClosed] {
            Keep(true);
            if (onClosed) onClosed();
        }}};
    // Stored before the dialog appears: if the game ends while it is open, the next start reads
    // Accepted = false and IsPending() gives true. Showing the terms again also takes back an
    // earlier acceptance until "Accept" is pressed.
    Keep(false);
    presenter.ShowDialog(dialog);
}

void LocalTermsDialog::Keep(bool accepted)
{
    pending = !accepted;
    WriteStoredRecord(PreferenceStore::Current(), StoreKey, TermsState {accepted, Clock::Current().UtcNow()});
}

bool LocalTermsDialog::IsPending() const
{
    if (!pending) {
        auto state = ReadStoredRecord<TermsState>(PreferenceStore::Current(), StoreKey);
        // Without a record the terms were never shown, and nothing is pending; only a record with
        // Accepted = false gives true.
        pending = state && !state->Accepted;
    }
    return *pending;
}

} // namespace Platform::Local
