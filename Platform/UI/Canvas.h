#pragma once

#include "Platform/Input/PointerRouter.h"
#include "Platform/Scene/Color.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/GraphicRaycaster.h"

#include <optional>

namespace Platform {
class Scene;
}

namespace Platform::UI {

class Screen;

// Puts a scene on a screen: pointer input goes to the scene's input stage (before the frame
// callbacks), and the late stage brings the layout up to date, lets LateUpdate components
// act, then draws (when the screen has a painter). One per scene; it installs both stages
// and removes them when it goes away.
class Canvas {
public:
    Canvas(Scene& scene, Screen& screen);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Input::PointerRouter& Router() { return router; }
    Screen& GetScreen() { return screen; }
    CanvasViewport Viewport() const;

    // Moves the screen's events to the router; false once the player closed the window.
    bool PumpEvents();

    // The canvas's colour, and the colour beside it when the window is not portrait.
    Color Background{0.965f, 0.957f, 0.937f, 1};
    Color Margin{0.86f, 0.85f, 0.82f, 1};
    // Off: layout still runs, nothing is drawn (a virtual-time run draws only its last frame).
    bool DrawEnabled = true;
    // Frames that drew anything, and of those the ones that drew only what had changed. On a
    // screen that keeps its frame, a frame that looks like the last one draws nothing.
    int FramesDrawn() const { return framesDrawn; }
    int PartialFrames() const { return partialFrames; }
    // The bounds of what the last frame drew (pixels), empty when it drew nothing; and how
    // many pixels it drew, which is less when its changes lay apart.
    const Rect& LastDamage() const { return lastDamage; }
    float LastDamageArea() const { return lastDamageArea; }
    // The next frame draws everything.
    void Invalidate() { previous.reset(); }

    // The late stage's work, callable on its own (tests step layout without a scene frame).
    void LateStage();

private:
    Scene& scene;
    Screen& screen;
    GraphicRaycaster raycaster;
    Input::PointerRouter router;
    Input::PointerRouter::Scope routerScope;
    int framesDrawn = 0;
    int partialFrames = 0;
    Rect lastDamage;
    float lastDamageArea = 0;
    std::optional<DisplayList> previous;
    CanvasViewport previousViewport;
};

} // namespace Platform::UI
