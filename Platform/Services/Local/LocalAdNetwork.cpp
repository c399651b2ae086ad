/*
 * Plays an advertising network locally: the configuration decides whether a load is filled and how
 * a show ends, and the Presenter puts banners and full screen views on screen. Starting, loading
 * and showing run as coroutines, spawned with a watch on the life of the object whose state they
 * use. A load checks after its delay that the network has started, so Initialize has to finish
 * before then. Outcomes are read from the configuration when a step runs, not when it was
 * requested. Banners and advertisements hold a reference to the network, which must outlive them.
 */
#include "Platform/Services/Local/LocalAdNetwork.h"

#include "Platform/Log/Log.h"
#include "Platform/Services/Local/Presenter.h"
#include "Platform/Services/StoredIdentifier.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Tasks/Delay.h"
#include "Platform/Tasks/NextFrame.h"
#include "Platform/Tasks/Spawn.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Time/Clock.h"
#include "Platform/Time/TimeSpan.h"

#include <cmath>

namespace Platform::Local {

namespace {

// Rounds to the nearest millisecond instead of cutting off: 1.0016 s gives 1002, not 1001.
int Milliseconds(double seconds) { return static_cast<int>(std::lround(seconds * 1000)); }

// The steady clock that timed waits follow.
int64_t SteadyNow() { return Scene::Current().GetClock().SteadyTicks(); }

double SecondsSince(int64_t steadyStart) { return TimeSpan(SteadyNow() - steadyStart).TotalSeconds(); }

// One answer from the single local source. For unit "u1" the id is "local:u1"; ErrorMessage is set
// only when the load was not filled.
std::vector<AdapterResponse> Responses(const std::string& unitId, bool filled)
{
    return {AdapterResponse {LocalAdNetwork::SourceName, "local:" + unitId,
                             filled ? std::nullopt : std::optional<std::string>("no advertisement to show (no fill)")}};
}

class LocalBanner final : public BannerView {
public:
    LocalBanner(LocalAdNetwork& network, std::string unitId) : network(network), unitId(std::move(unitId)) {}

    void Load() override { Spawn(Loading(), life.Watch()); }
    std::vector<AdapterResponse> AdapterResponses() const override { return responses; }

private:
    // Runs one banner load. Responses change only once the network is found started; before that,
    // the answer and strip of an earlier load stay as they were.
    Task Loading()
    {
        co_await Delay(Milliseconds(network.Config().adLoadSeconds));
        if (!network.IsInitialized()) {
            Log::Info("Local ad network: no banner for unit " + unitId + ": the network is not started");
            co_return;
        }
        const bool filled = network.Config().banner == BannerOutcome::Fill;
        responses = Responses(unitId, filled);
        if (!filled) {
            Log::Info("Local ad network: no banner to show for unit " + unitId);
            // An unfilled load also takes down the strip that an earlier filled load put up.
            strip.reset();
            co_return;
        }
        Log::Info("Local ad network: banner loaded for unit " + unitId);
        // A repeated filled load keeps the strip already on screen instead of opening a second
        // one.
        if (!strip) strip = network.GetPresenter().ShowBannerStrip();
    }

    LocalAdNetwork& network;
    std::string unitId;
    std::vector<AdapterResponse> responses;
    std::unique_ptr<BannerStripView> strip;
    LifeToken life;
};

class LocalFullScreenAd final : public FullScreenAd {
public:
    LocalFullScreenAd(LocalAdNetwork& network, FullScreenAdKind kind, std::string unitId)
        : network(network), kind(kind), unitId(std::move(unitId))
    {
    }

    // An advertisement is good for one show: this turns false at the first Show, even if that show
    // then fails to open.
    bool CanShow() const override { return !shown; }
    void Show(std::function<void()> onReward) override
    {
        if (shown) return;
        shown = true;
        Spawn(Play(std::move(onReward)), life.Watch());
    }
    std::vector<AdapterResponse> AdapterResponses() const override { return Responses(unitId, true); }

private:
    bool Rewarded() const { return kind == FullScreenAdKind::Rewarded; }

    bool FailsToOpen() const
    {
        return Rewarded() ? network.Config().rewarded == RewardedOutcome::FailOpen
                          : network.Config().interstitial == InterstitialOutcome::FailOpen;
    }

    // Plays the advertisement: the countdown, the reward at its end, the closing. The handlers
    // are read when they are called, so a show that set new ones is the one that hears.
    Task Play(std::function<void()> onReward)
    {
        const auto& config = network.Config();
        if (FailsToOpen()) {
            // The wait puts the failure in a later frame, so the handler does not run inside Show.
            co_await NextFrame();
            Log::Info("Local ad network: the advertisement could not open full screen");
            // Calls a copy, so a handler that sets or clears the slot does not destroy the
            // function while it runs.
            if (auto failed = OnFailedToOpen) failed("the local advertisement could not open full screen");
            co_return;
        }
        // True when the show ends without a click. Together with closesEarly and countdown it is
        // fixed here, so the ending cannot change halfway through.
        const bool byItself = Rewarded() ? config.rewarded == RewardedOutcome::Reward || config.rewarded == RewardedOutcome::CloseEarly
                                         : config.interstitial == InterstitialOutcome::Show;
        const bool closesEarly = Rewarded() && config.rewarded == RewardedOutcome::CloseEarly;
        const double countdown = config.adCountdownSeconds;

        bool closeClicked = false;
        FullScreenAdSpec spec;
        spec.Name = Rewarded() ? "RewardedAd" : "InterstitialAd";
        spec.Badge = Rewarded() ? "Rewarded advertisement" : "Advertisement";
        // A rewarded show that waits for a click can be closed from the start, which forfeits the
        // reward; an interstitial that waits becomes closable only after the countdown.
        spec.Closable = Rewarded() && !byItself;
        // The flag lives in the coroutine's frame and is declared before the view, so the view is
        // destroyed first.
        spec.OnCloseClicked = [&closeClicked] { closeClicked = true; };
        auto view = network.GetPresenter().ShowFullScreenAd(spec);
        Log::Info(std::string("Local ad network: showing ") + (Rewarded() ? "a rewarded" : "an interstitial") +
                  " advertisement for unit " + unitId);

        const int64_t start = SteadyNow();
        bool ended = false;
        // No countdown value equals -1, so the first pass always sets the status text.
        int shownSeconds = -1;
        // A click is seen at the next pass, before the time is checked: if the countdown runs out
        // in that same frame, the click wins and no reward is given.
        while (!closeClicked) {
            const double elapsed = SecondsSince(start);
            // With a countdown of 5 s this leaves at 2.5 s, before the reward branch can run;
            // OnClosed is still called below.
            if (closesEarly && elapsed >= countdown / 2) break;
            if (!ended && elapsed >= countdown) {
                // Makes the end of the countdown happen once, so the reward cannot be given again
                // in later frames.
                ended = true;
                if (Rewarded()) {
                    Log::Info("Local ad network: reward earned");
                    view->SetStatus("Reward earned");
                    if (onReward) onReward();
                } else {
                    view->SetStatus("");
                }
                if (!byItself) view->SetClosable(true);
            } else if (!ended) {
                // Rounds up, so the text never shows 0: with a countdown of 5 s, 0.2 s elapsed
                // shows 5 and 4.1 s shows 1. The status is set only when this number changes, not
                // every frame.
                const int left = static_cast<int>(std::ceil(countdown - elapsed));
                if (left != shownSeconds) {
                    shownSeconds = left;
                    const char* what = Rewarded() ? "Reward in " : byItself ? "Closes in " : "You can close it in ";
                    view->SetStatus(what + std::to_string(left) + " s");
                }
            }
            // Played through by itself: it stays a moment on "Reward earned", then closes.
            if (ended && byItself && elapsed >= countdown + 0.5) break;
            co_await NextFrame();
        }
        // The view goes before OnClosed is called, so the handler finds the screen free, for
        // instance to show something else.
        view.reset();
        Log::Info("Local ad network: the advertisement was closed");
        if (auto closed = OnClosed) closed();
    }

    LocalAdNetwork& network;
    FullScreenAdKind kind;
    std::string unitId;
    bool shown = false;
    LifeToken life;
};

Task Initializing(std::function<void()> onReady, bool& initialized)
{
    co_await NextFrame();
    // Set before onReady runs, so code called from there already finds the network started.
    initialized = true;
    Log::Info("Local ad network: started");
    if (onReady) onReady();
}

// Takes unitId by value because the coroutine uses it after the delay, when the caller's string
// may be gone. onLoaded runs once on each path: with an advertisement and an empty error, or with
// null and the reason.
Task Loading(LocalAdNetwork& network, FullScreenAdKind kind, std::string unitId, AdNetwork::LoadCallback onLoaded)
{
    co_await Delay(Milliseconds(network.Config().adLoadSeconds));
    const bool rewarded = kind == FullScreenAdKind::Rewarded;
    const std::string what = rewarded ? "rewarded" : "interstitial";
    if (!network.IsInitialized()) {
        onLoaded(nullptr, "the local ad network is not started");
        co_return;
    }
    // Only NoFill fails here; FailOpen still loads an advertisement and shows its effect in Play.
    const bool filled = rewarded ? network.Config().rewarded != RewardedOutcome::NoFill
                                 : network.Config().interstitial != InterstitialOutcome::NoFill;
    if (!filled) {
        onLoaded(nullptr, "no " + what + " advertisement to show for unit " + unitId + " (no fill)");
        co_return;
    }
    onLoaded(std::make_unique<LocalFullScreenAd>(network, kind, unitId), "");
}

// The identifier is read when the answer is given, so a deletion in between is seen.
Task AnsweringAdvertisingId(AdNetwork::AdvertisingIdCallback answer)
{
    co_await NextFrame();
    answer(StoredIdentifier::Get(PreferenceStore::Current(), LocalAdNetwork::AdvertisingIdKey));
}

} // namespace

LocalAdNetwork::LocalAdNetwork(const LocalServicesConfig& config, Presenter& presenter)
    : config(config), presenter(presenter)
{
}

// The first call starts the network and answers a frame later. Once it has started, a further call
// runs its onReady at once, inside the call.
void LocalAdNetwork::Initialize(std::function<void()> onReady)
{
    if (initialized || initializing) {
        Log::Info("Local ad network: started already");
        if (initialized && onReady) onReady();
        return;
    }
    initializing = true;
    Spawn(Initializing(std::move(onReady), initialized), life.Watch());
}

std::unique_ptr<BannerView> LocalAdNetwork::CreateBanner(const std::string& unitId)
{
    return std::make_unique<LocalBanner>(*this, unitId);
}

void LocalAdNetwork::Load(FullScreenAdKind kind, const std::string& unitId, LoadCallback onLoaded)
{
    Spawn(Loading(*this, kind, unitId, std::move(onLoaded)), life.Watch());
}

void LocalAdNetwork::SetConsentMetadata(const std::string& key, bool value)
{
    consentMetadata[key] = value;
    Log::Info("Local ad network: consent metadata " + key + " = " + (value ? "true" : "false"));
}

void LocalAdNetwork::RequestAdvertisingId(AdvertisingIdCallback onAnswer)
{
    if (!onAnswer) return;
    // The coroutine waits a frame before answering, which keeps the answer out of this call.
    Spawn(AnsweringAdvertisingId(std::move(onAnswer)), life.Watch());
}

void LocalAdNetwork::ForgetAdvertisingId() { StoredIdentifier::Forget(PreferenceStore::Current(), AdvertisingIdKey); }

} // namespace Platform::Local
