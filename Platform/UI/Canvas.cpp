/*
 * Joins a scene to a screen through two callbacks. Events pumped from the screen wait in the
 * router until the scene's input stage dispatches them, while the late stage settles layout, runs
 * the LateUpdate components and records the frame as a list of commands. That list is compared
 * with the one kept from the frame before, and only the differing parts are replayed when the
 * screen still holds the old picture.
 */
#include "Platform/UI/Canvas.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/CanvasRenderer.h"
#include "Platform/UI/DamageRegion.h"
#include "Platform/UI/LateUpdate.h"
#include "Platform/UI/LayoutRebuilder.h"
#include "Platform/UI/Painter.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Screen.h"

#include <vector>

namespace Platform::UI {

namespace {

void CollectLate(SceneObject& object, std::vector<WeakRef<Component>>& out)
{
    // An inactive object cuts off its whole subtree.
    if (!object.ActiveSelf()) return;
    for (Component* c : object.GetComponents<Component>())
        if (dynamic_cast<LateUpdate*>(c)) out.emplace_back(c);
    for (int i = 0; i < object.ChildCount(); ++i) CollectLate(object.Child(i), out);
}

} // namespace

Canvas::Canvas(Scene& scene, Screen& screen)
    : scene(scene), screen(screen), router(scene.Root(), raycaster), routerScope(router)
{
    scene.SetInputStage([this] { router.Dispatch(); });
    scene.SetLateStage([this] { LateStage(); });
    router.OnTextInputChanged = [this](Component* field) {
        Rect world;
        if (field)
            if (auto* rect = field->Object().GetComponent<RectTransform>()) world = rect->WorldRect();
        // Inside the lambda the bare name would mean the constructor's parameter, which is not
        // captured.
        this->screen.SetTextInput(field != nullptr, Viewport().WorldToPixels(world));
    };
}

Canvas::~Canvas()
{
    // Both callbacks hold `this`, so they must not outlive the canvas.
    scene.SetInputStage({});
    scene.SetLateStage({});
}

CanvasViewport Canvas::Viewport() const { return CanvasViewport::Fit(screen.PixelSize()); }

bool Canvas::PumpEvents()
{
    std::vector<Input::InputEvent> events;
    bool open = screen.PumpEvents(events);
    for (auto& e : events) {
        // A pause reaches the scene at once, ahead of input queued in the same batch.
        if (const auto* state = std::get_if<Input::ApplicationState>(&e)) scene.SendApplicationPause(state->background);
        else router.Enqueue(std::move(e));
    }
    return open;
}

void Canvas::LateStage()
{
    SceneObject& root = scene.Root();
    // Layout comes first, so that late components read rectangles of this frame.
    LayoutRebuilder::UpdateAll(root);
    std::vector<WeakRef<Component>> late;
    CollectLate(root, late);
    // Each component is looked up and checked again just before its call, because an earlier one
    // may have destroyed it or hidden its object.
    for (auto& ref : late)
        if (Component* c = ref.Get(); c && c->Object().ActiveInHierarchy()) dynamic_cast<LateUpdate*>(c)->OnLateUpdate();
    Painter* painter = screen.GetPainter();
    lastDamage = {};
    lastDamageArea = 0;
    if (!painter || !DrawEnabled) {
        // Frames go by undrawn here, so the next one drawn must be a full one.
        previous.reset();
        return;
    }
    CanvasViewport viewport = Viewport();
    RecordingPainter recorder(*painter, viewport.pixelSize);
    DrawCanvas(root, recorder, viewport, Background, Margin);
    bool full = !screen.RetainsFrame() || !previous || viewport.pixelSize != previousViewport.pixelSize;
    if (full) {
        recorder.list.Replay(*painter);
        lastDamage = {0, 0, viewport.pixelSize.x, viewport.pixelSize.y};
        lastDamageArea = viewport.pixelSize.x * viewport.pixelSize.y;
        ++framesDrawn;
    } else if (auto damage = FindDamage(*previous, recorder.list, viewport.pixelSize); !damage.empty()) {
        recorder.list.Replay(*painter, damage);
        // The union can be far larger than the sum: two 10 x 10 parts in opposite corners of a 100
        // x 100 area give bounds of 100 x 100 but an area of 200.
        for (const Rect& part : damage) {
            lastDamage = lastDamage.Union(part);
            lastDamageArea += part.width * part.height;
        }
        ++framesDrawn;
        ++partialFrames;
    }
    previous = std::move(recorder.list);
    previousViewport = viewport;
}

} // namespace Platform::UI
