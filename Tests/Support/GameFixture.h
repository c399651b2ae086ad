#pragma once

#include "Platform/Log/Log.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Services/Local/LocalServices.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Clock.h"
#include "Scripts/Services/AdsHelper.h"
#include "Tests/Support/RecordingPresenter.h"
#include "Tests/Support/ScriptedRandom.h"
#include "Tests/Support/TempFolder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

// The smallest content that lets the game start: a seed of two computer players per
// difficulty, a category list and a board index naming every language.
void WriteStartUpContent(const TempFolder& content);

// A game world for tests: a manual clock, a seeded random source, an in-memory preference
// store that records every write, a content folder of its own, the local outside services
// drawing through a recording presenter (usage events go to a file of a folder of its own),
// and a scene stepped at 60 fps.
class GameFixture {
public:
    GameFixture();
    ~GameFixture();

    Platform::ManualClock clock;
    Platform::SeededRandom random {12345};
    std::unique_ptr<Platform::PreferenceStore> store;
    TempFolder content;
    std::unique_ptr<Platform::Resources> resources;
    std::vector<std::pair<std::string, std::string>> writes;
    TempFolder data;
    RecordingPresenter presenter;
    std::vector<std::string> openedLinks; // what the services' dialogs opened
    std::unique_ptr<Platform::Local::LocalServices> services;
    Tandorel::AdsHelper ads {"banner-unit", "rewarded-unit", "interstitial-unit"};
    std::unique_ptr<Platform::Scene> scene;

    // Makes the local services anew, answering as `config` says (the fixture starts with the
    // defaults: they answer as the player does).
    void UseServices(const Platform::Local::LocalServicesConfig& config);
    void WriteStartUpContent() { TestSupport::WriteStartUpContent(content); }
    // Steps whole frames of 1/60 s until `seconds` have passed.
    void RunFor(double seconds);
    void Frame();
    // The writes of `key`, in order.
    std::vector<std::string> WritesOf(const std::string& key) const;

private:
    Platform::Clock::Scope clockScope {clock};
    Platform::Random::Scope randomScope {random};
    std::unique_ptr<Platform::PreferenceStore::Scope> storeScope;
    std::unique_ptr<Platform::Resources::Scope> resourcesScope;
    Tandorel::AdsHelper::Scope adsScope {ads};
};

} // namespace TestSupport
