#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Scene/Menus/MenuScreen.h"
#include "Scripts/GameController.h"
#include "Tests/Platform/Text/FixedShaper.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace TandorelTests {

// A game controller with one menu screen and a layer for its popups, on a content folder of the
// test's own; records are stored before start-up, as earlier runs left them.
class MenuWorld : public ::testing::Test, public TestSupport::GameFixture {
protected:
    MenuWorld()
    {
        WriteStartUpContent();
        auto& root = scene->Root();
        world = &root.CreateChild("Game");
        world->SetActive(false);
        controller = &world->AddComponent<Tandorel::GameController>();
        screens = &world->CreateChild("Screens");
        popups = &world->CreateChild("Popups");
    }

    // The stored text of `key`, as an earlier run left it.
    void Store(const std::string& key, const std::string& json) { store->SetString(key, json); }

    // Builds the screen with `build`, then starts the game up (reading the stored records).
    // The screen stays hidden until Show.
    void Start(const std::function<void(const Tandorel::MenuScreen&)>& build)
    {
        screen = Tandorel::BuildMenuScreen(*screens, "Screen", "Title", "Subtitle");
        build(screen);
        world->SetActive(true);
    }
    void Show()
    {
        screen.root->SetActive(false);
        screen.root->SetActive(true);
    }

    FixedShaper shaper;
    Platform::Text::TextShaper::Scope shaperScope {shaper};
    Platform::SceneObject* world = nullptr;
    Tandorel::GameController* controller = nullptr;
    Platform::SceneObject* screens = nullptr;
    Platform::SceneObject* popups = nullptr;
    Tandorel::MenuScreen screen;
};

} // namespace TandorelTests
