/*
 * Builds the complete game scene on test services, fills a link table the way the game's parts
 * register themselves, and collects the game's component types that the table does not know. The
 * services must be in scope before the scene is built. A failure lists the missing type names.
 */
#include "Tests/Platform/Text/FixedShaper.h"

#include "Platform/Backend/Headless/HeadlessScreen.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/LinkTable.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/PreferenceStore.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/Time/Clock.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/WidgetLinks.h"
#include "Scene/BuilderLinks.h"
#include "Scene/GameScene.h"
#include "Scripts/SceneLinks.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <memory>
#include <set>

namespace {

std::string Demangled(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it is released with free; the returned string
    // copies the text before that happens.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}

} // namespace

// The scene dump names a component's links only when its fields are in the table: every
// component of the game's own that the scene carries must be listed there (Scripts/SceneLinks.cpp,
// or Scene/BuilderLinks.cpp for the builders' own), with or without links.
TEST(SceneLinks, EveryComponentOfTheGameInTheSceneIsInTheLinkTable)
{
    std::string error;
    auto store = Platform::PreferenceStore::Open(":memory:", error);
    // A fatal check, because the store is dereferenced below.
    ASSERT_TRUE(store) << error;
    Platform::ManualClock clock;
    // A fixed seed keeps random choices the same from run to run.
    Platform::SeededRandom random {7};
    Platform::Resources resources(std::string(TANDOREL_SOURCE_DIR) + "/Content");
    TandorelTests::FixedShaper shaper;
    Platform::Clock::Scope clockScope {clock};
    Platform::Random::Scope randomScope {random};
    Platform::PreferenceStore::Scope storeScope {*store};
    Platform::Resources::Scope resourcesScope {resources};
    Platform::Text::TextShaper::Scope shaperScope {shaper};
    Platform::Headless::HeadlessScreen screen;
    auto scene = std::make_unique<Platform::Scene>(clock);
    auto canvas = std::make_unique<Platform::UI::Canvas>(*scene, screen);
    Tandorel::BuildGameScene(*scene);

    Platform::LinkTable table;
    Platform::UI::AddWidgetLinks(table);
    Tandorel::AddGameLinks(table);
    Tandorel::AddBuilderLinks(table);
    std::set<std::string> missing;
    for (auto* component : scene->Root().GetComponentsInChildren<Platform::Component>(true)) {
        // Dereferencing makes typeid report the component's actual class, not the base.
        std::string type = Demangled(typeid(*component));
        // Matches only names that begin with the namespace, so platform widgets are passed over.
        // The set folds repeated components into one entry.
        if (type.rfind("Tandorel::", 0) == 0 && !table.Knows(*component)) missing.insert(type);
    }
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string out = "add to the link table:";
        for (const auto& type : missing) out += " " + type;
        return out;
    }();
    // The canvas was built on the scene, so it goes first.
    canvas.reset();
    scene.reset();
}
