/*
 * Runs a scene's frame as a fixed series of stages and finds the current scene for code that was
 * handed none. Each stage has its own callback Scope, so objects buried in one are freed before
 * the next begins, unless an outer scope is open. Current prefers the scene marked by Step and
 * falls back on the list that the constructor and destructor maintain.
 */
#include "Platform/Scene/Scene.h"

#include "Platform/Scene/ComponentCallbacks.h"

#include <algorithm>
#include <stdexcept>

namespace Platform {

namespace {
// Scenes alive, oldest first, and the one inside Step (they nest when a test steps two).
std::vector<Scene*> liveScenes;
Scene* steppedScene = nullptr;

template <class F>
void RunStage(F&& stage)
{
    ComponentCallbacks::Scope scope;
    stage();
}
} // namespace

Scene::Scene(Clock& clock) : clock(clock), scheduler(clock), root(std::make_unique<SceneObject>("Root"))
{
    root->rootOf = this;
    liveScenes.push_back(this);
}

Scene::~Scene()
{
    {
        ComponentCallbacks::Scope scope;
        // Makes the whole tree count as inactive, so Refresh hides what is shown before
        // OnDestroyed goes out. DestroyNow cannot do this, as it refuses a root.
        root->dying = true;
        ComponentCallbacks::Refresh(*root);
        ComponentCallbacks::NotifyDestroyed(*root);
        root->ExpireSubtree();
    }
    // Waiting task frames go while the objects are still in memory, since their locals may refer
    // to them.
    scheduler.Clear();
    root.reset();
    // Scenes may end in any order, so this one is searched for and not simply popped.
    liveScenes.erase(std::remove(liveScenes.begin(), liveScenes.end(), this), liveScenes.end());
    if (steppedScene == this) steppedScene = nullptr;
}

void Scene::Step(float frameSeconds)
{
    if (stepping) throw std::logic_error("Scene::Step was called from inside a frame of the same scene");
    // The destructor also runs when a FatalError leaves a stage, so the scene does not stay marked
    // as stepping. If A's frame steps B, B is current meanwhile and A is again afterwards.
    struct Running {
        Scene* previous;
        Scene& scene;
        explicit Running(Scene& s) : previous(steppedScene), scene(s)
        {
            steppedScene = &s;
            s.stepping = true;
        }
        ~Running()
        {
            scene.stepping = false;
            steppedScene = previous;
        }
    } running(*this);
    // Timed waits begun during this frame go to this scene's scheduler.
    Scheduler::Stepping timedWaits(scheduler);

    ++frameCount;
    scheduler.BeginFrame();
    tweener.BeginFrame();
    RunStage([&] { queue->Drain(); });
    if (inputStage) RunStage(inputStage);
    RunStage([&] { ComponentCallbacks::Frame(*root, frameSeconds); });
    RunStage([&] { scheduler.ResumeDue(); });
    RunStage([&] { tweener.Step(frameSeconds); });
    RunStage([&] { RunDeferredDestroys(); });
    if (lateStage) RunStage(lateStage);
}

void Scene::SendApplicationPause(bool paused) { ComponentCallbacks::ApplicationPause(*root, paused); }

void Scene::SendApplicationQuit() { ComponentCallbacks::ApplicationQuit(*root); }

void Scene::RunDeferredDestroys()
{
    // Destroy() asked during this step (by OnHidden or OnDestroyed) runs in the same step.
    while (!pendingDestroys.empty()) {
        // Moved out because DestroyNow runs callbacks that may append to pendingDestroys during
        // the walk.
        auto batch = std::move(pendingDestroys);
        pendingDestroys.clear();
        for (auto& ref : batch)
            if (auto* object = ref.Get()) object->DestroyNow();
    }
}

Scene& Scene::Current()
{
    if (auto* scene = TryCurrent()) return *scene;
    throw std::logic_error("Scene::Current: no scene exists");
}

Scene* Scene::TryCurrent()
{
    if (steppedScene) return steppedScene;
    return liveScenes.empty() ? nullptr : liveScenes.back();
}

} // namespace Platform
