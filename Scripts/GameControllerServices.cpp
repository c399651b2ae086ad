// The outside services at start-up (the terms dialog, the consent step, the advertising
// network, analytics and the social network) and the test for a game in progress.
//
// Consent is respected: the advertising network is started, and its consent metadata set, only
// from the decision the player made: on a first run once the consent step allows it, and for a
// returning player only when the decision stored allows it, so a player who refused (or was
// never asked) is shown no advertisement on a later start either. The terms dialog shows on a
// first run, and again at the next start when the game ended with it open. Every answer of a
// service reaches the game on the main thread.

#include "Platform/Log/Log.h"
#include "Platform/Scene/MainThread.h"
#include "Platform/Services/AdNetwork.h"
#include "Platform/Services/Analytics.h"
#include "Platform/Services/Consent.h"
#include "Platform/Services/SocialNetwork.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"
#include "Scripts/Game/Board/BoardController.h"
#include "Scripts/GameController.h"
#include "Scripts/Services/AdsHelper.h"
#include "Scripts/Services/ServiceSettings.h"

#include <exception>

namespace Tandorel {

using Platform::Log;
using Platform::OnMainThread;

bool GameController::IsGameInProgress() const
{
    return persistedUserData && persistedUserData->LastGame && !persistedUserData->LastGame->IsFinished && data &&
           boardController && boardController->Object().ActiveInHierarchy();
}

void GameController::ResolveConsent(const PersistedUserData* storedUserData)
{
    if (storedUserData && !Platform::TermsDialog::Current().IsPending()) {
        if (Platform::ConsentService::Current().CanRequestAds()) InitializeAds();
        InitAnalyticsAndSocial();
        return;
    }
    // A first run, or the terms left open: the terms dialog, once the first frame is on the
    // screen; the rest of start-up does not wait for it.
    Platform::Spawn(ShowTermsDialog(), this);
}

Platform::Task GameController::ShowTermsDialog()
{
    // The first frame is drawn before the dialog is made (a wait begun before a frame ends in
    // that frame's timed steps, before it is drawn): the first drawn frame is the menu's alone.
    co_await Platform::NextFrame();
    co_await Platform::NextFrame();
    const std::string host = std::string("https://") + ServiceSettings::PolicyHost();
    auto self = Weak();
    Platform::TermsDialog::Current().Show(host + "/PrivacyPolicy.html", host + "/TermsOfUse.html",
                                          OnMainThread([self] {
                                              if (!self) return;
                                              self->ConsentInfo();
                                              InitAnalyticsAndSocial();
                                          }));
}

void GameController::ConsentInfo()
{
    try {
        auto self = Weak();
        Platform::ConsentService::Current().RequestConsentInfoUpdate(
            OnMainThread([self](const std::optional<std::string>& error) {
                if (self) self->OnConsentInfoUpdated(error);
            }));
    } catch (const std::exception& e) {
        Log::Error(std::string("Consent information could not be asked for: ") + e.what());
    }
}

void GameController::OnConsentInfoUpdated(const std::optional<std::string>& consentError)
{
    auto& consent = Platform::ConsentService::Current();
    if (consentError) {
        Log::Error("Consent information could not be updated: " + *consentError);
        // The decision the player made on an earlier start still holds.
        if (consent.CanRequestAds()) InitializeAds();
        return;
    }
    auto self = Weak();
    consent.LoadAndShowConsentFormIfRequired(
        OnMainThread([self](const std::optional<std::string>& formError) {
            if (formError) {
                Log::Error("Consent form failed: " + *formError);
                return;
            }
            if (self && Platform::ConsentService::Current().CanRequestAds()) self->InitializeAds();
        }));
}

void GameController::InitializeAds()
{
    if (adsInitialized) return;
    adsInitialized = true;
    Platform::AdNetwork::Current().Initialize(OnMainThread([] {
        try {
            const bool allowed = Platform::ConsentService::Current().CanRequestAds();
            Platform::AdNetwork::Current().SetConsentMetadata("gdpr.consent", allowed);
            Platform::AdNetwork::Current().SetConsentMetadata("privacy.consent", allowed);
        } catch (const std::exception& e) {
            Log::Error(std::string("Consent metadata could not be set: ") + e.what());
        }
        AdsHelper::Instance().LoadRewardedAd();
        AdsHelper::Instance().LoadInterstitialAd();
    }));
}

void GameController::InitAnalyticsAndSocial()
{
    try {
        Platform::Analytics::Current().CheckAndFixDependencies(
            OnMainThread([](Platform::AnalyticsDependencyStatus status) {
                if (status == Platform::AnalyticsDependencyStatus::Available) Platform::Analytics::Current().SetUp();
                else Log::Error("Could not resolve all usage analytics dependencies: " + std::string(StatusName(status)));
            }));
        auto& social = Platform::SocialNetwork::Current();
        if (social.IsInitialized()) social.ActivateApp();
        else social.Initialize(OnMainThread([] { InitSocialCallback(); }));
    } catch (const std::exception& e) {
        Log::Error(std::string("Analytics or the social network could not start: ") + e.what());
    }
}

void GameController::InitSocialCallback()
{
    auto& social = Platform::SocialNetwork::Current();
    if (social.IsInitialized()) social.ActivateApp();
    else Log::Info("Failed to initialize the social network");
}

} // namespace Tandorel
