/*
 * Builds the world a game test runs in and drives its time. The constructor opens the store,
 * installs the store and resources scopes, and makes the services before the scene, so scene code
 * finds them ready. Time moves only through Frame, which RunFor repeats, so a test does not depend
 * on the real clock.
 */
#include "Tests/Support/GameFixture.h"

#include "Platform/Json/EnumNames.h"
#include "Scripts/Languages.h"

#include <stdexcept>

namespace TestSupport {

GameFixture::GameFixture()
{
    std::string error;
    store = Platform::PreferenceStore::Open(":memory:", error);
    if (!store) throw std::runtime_error(error);
    store->SetWriteObserver([this](std::string_view key, std::string_view value) { writes.emplace_back(key, value); });
    storeScope = std::make_unique<Platform::PreferenceStore::Scope>(*store);
    resources = std::make_unique<Platform::Resources>(content.Path());
    resourcesScope = std::make_unique<Platform::Resources::Scope>(*resources);
    UseServices({});
    scene = std::make_unique<Platform::Scene>(clock);
}

// The scene is declared before the scopes, so by default it would be destroyed after them.
// Resetting it here lets its objects shut down while the store, resources and services are still
// installed.
GameFixture::~GameFixture() { scene.reset(); }

void GameFixture::UseServices(const Platform::Local::LocalServicesConfig& config)
{
    // Destroys the old services before the new ones are constructed, so the two never exist
    // together.
    services.reset();
    services = std::make_unique<Platform::Local::LocalServices>(
        config, presenter,
        Platform::Local::LocalServicesSettings {"Tandorel", data.Path() / "analytics.jsonl", "https://project.example/",
                                                [this](const std::string& link) { openedLinks.push_back(link); }});
}

void WriteStartUpContent(const TempFolder& content)
{
    content.Write("InitialData.json",
                  R"({"Leaderboards":{"Easy":[{"NickName":"Ana","Points":120},{"NickName":"Bo","Points":40}],)"
                  R"("Medium":[{"NickName":"Cy","Points":300},{"NickName":"Di","Points":90}],)"
                  R"("Hard":[{"NickName":"Ed","Points":800},{"NickName":"Flo","Points":20}]}})");
    content.Write("CategoriesSet.json", R"({"Animals":["dog","cat"],"Food":["bread"]})");
    std::string index = R"({"Languages":{)";
    for (int i = 0; i < Tandorel::LanguageCount; ++i) {
        if (i) index += ",";
        // Each language gets one board named after its index: b0 for the first, b1 for the second.
        index += "\"" + Platform::Json::EnumName(static_cast<Tandorel::Languages>(i)) + R"(":{"Categories":{"Animals":{"Boards":{"Easy":["b)" + std::to_string(i)
            + R"("]},"UniqueWordsCount":2}}})";
    }
    index += "}}";
    content.Write("Boards/AvailableBoards.json", index);
}

void GameFixture::Frame()
{
    // The clock moves first, so code run by the step sees the time of the new frame.
    clock.Advance(Platform::TimeSpan(Platform::TimeSpan::TicksPerSecond / 60));
    scene->Step(1.0f / 60.0f);
}

void GameFixture::RunFor(double seconds)
{
    // Only whole frames run, so the end can be overshot: 0.01 seconds still takes one frame, and 0
    // takes none.
    auto end = clock.SteadyTicks() + Platform::TimeSpan::FromSecondsF(seconds).Ticks();
    while (clock.SteadyTicks() < end) Frame();
}

std::vector<std::string> GameFixture::WritesOf(const std::string& key) const
{
    std::vector<std::string> out;
    for (const auto& [k, v] : writes)
        if (k == key) out.push_back(v);
    return out;
}

} // namespace TestSupport
