#pragma once

#include "Platform/Scene/Component.h"

#include <functional>

namespace Platform::UI {
class Button;
class Label;
} // namespace Platform::UI

namespace Tandorel {

class GameController;

// The small components that wire buttons to popups and to the game. Each binds its handlers
// once, when its object first becomes active; those that clear first remove only the handlers
// added by code, so handlers set in the scene stay.

// Shows `popup`.
class OpenPopupController : public Platform::ComponentOf<OpenPopupController> {
public:
    Platform::UI::Button* button = nullptr;
    Platform::SceneObject* popup = nullptr;

protected:
    void OnCreated() override;
};

// Shows `popup`, then hides `curentPopup`.
class OpenPopupCloseCurrentController : public Platform::ComponentOf<OpenPopupCloseCurrentController> {
public:
    Platform::UI::Button* button = nullptr;
    Platform::SceneObject* popup = nullptr;
    Platform::SceneObject* curentPopup = nullptr;

protected:
    void OnCreated() override;
};

// Hides `popup` while this component's own object is shown; does not clear other handlers.
class ClosePopupController : public Platform::ComponentOf<ClosePopupController> {
public:
    Platform::UI::Button* button = nullptr;
    Platform::UI::Button* secondaryButton = nullptr; // may be empty
    Platform::SceneObject* popup = nullptr;

protected:
    void OnCreated() override;
};

// The in-game back button: pauses the clock, then asks whether to leave the game.
class BackButtonController : public Platform::ComponentOf<BackButtonController> {
public:
    Platform::UI::Button* button = nullptr;
    Platform::SceneObject* returnToMenuPopup = nullptr;
    GameController* gameController = nullptr;

protected:
    void OnCreated() override;
};

// The quit confirmation: yes leaves the game for the menu, cancel resumes the clock.
class ReturnToMenuController : public Platform::ComponentOf<ReturnToMenuController> {
public:
    GameController* gameController = nullptr;
    Platform::UI::Button* yesButton = nullptr;
    Platform::UI::Button* cancelButton = nullptr;

protected:
    void OnCreated() override;
};

// The onboarding popup's close button: hides the popup, then finishes onboarding.
class FinishOnboardingController : public Platform::ComponentOf<FinishOnboardingController> {
public:
    Platform::UI::Button* button = nullptr;
    Platform::SceneObject* popup = nullptr;
    GameController* gameController = nullptr;

protected:
    void OnCreated() override;
};

// A message popup; a second message while one shows is dropped.
class ErrorPopupController : public Platform::ComponentOf<ErrorPopupController> {
public:
    Platform::UI::Label* text = nullptr;
    void Show(const std::string& message);
};

} // namespace Tandorel
