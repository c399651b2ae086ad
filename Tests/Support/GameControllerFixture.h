#pragma once

#include "Platform/Scene/SceneObject.h"
#include "Scripts/GameController.h"
#include "Tests/Support/GameFixture.h"

#include <gtest/gtest.h>

namespace TestSupport {

// A test of the game controller alone: the game world with the start-up content written, and
// the controller made on an object of its own when the test starts it.
class GameControllerFixture : public ::testing::Test, public GameFixture {
protected:
    GameControllerFixture() { WriteStartUpContent(); }

    Tandorel::GameController& Start()
    {
        auto& object = scene->Root().CreateChild("GameController");
        controller = &object.AddComponent<Tandorel::GameController>();
        return *controller;
    }

    Tandorel::GameController* controller = nullptr;
};

} // namespace TestSupport
