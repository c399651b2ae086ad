#pragma once

#include "Platform/Log/Log.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Clock.h"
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
// store that records every write, a content folder of its own and a scene stepped at 60 fps.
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
    std::unique_ptr<Platform::Scene> scene;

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
};

} // namespace TestSupport
