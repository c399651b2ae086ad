#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Time/Clock.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace TestSupport {

// Writes "tag:Created", "tag:Shown", "tag:Frame", "tag:Hidden", "tag:Destroyed" to a shared
// journal; each callback can also run a hook, so a test can change the scene from inside it.
class Recorder : public Platform::ComponentOf<Recorder> {
public:
    Recorder(std::vector<std::string>& journal, std::string tag) : tag(std::move(tag)), journal(&journal) {}

    std::function<void(Recorder&)> onCreated, onShown, onFrame, onHidden, onDestroyed;
    std::string tag;

    // Rows of a test's templates are cloned.
    std::unique_ptr<Platform::Component> Clone() const override { return CopyOf(*this); }

protected:
    void OnCreated() override { Note("Created", onCreated); }
    void OnShown() override { Note("Shown", onShown); }
    void OnFrame(float) override { Note("Frame", onFrame); }
    void OnHidden() override { Note("Hidden", onHidden); }
    void OnDestroyed() override { Note("Destroyed", onDestroyed); }

private:
    void Note(const char* what, const std::function<void(Recorder&)>& hook)
    {
        journal->push_back(tag + ":" + what);
        if (hook) hook(*this);
    }

    std::vector<std::string>* journal;
};

// The journal lines that are not frame callbacks.
inline std::vector<std::string> WithoutFrames(const std::vector<std::string>& journal)
{
    std::vector<std::string> out;
    for (const auto& line : journal)
        if (line.find(":Frame") == std::string::npos) out.push_back(line);
    return out;
}

// Checks the life-cycle rules on a journal, per tag (other lines are ignored): Created once and before anything else,
// Shown and Hidden alternating (Shown first), nothing after Destroyed. Returns the first fault.
inline std::string LifeCycleFault(const std::vector<std::string>& journal)
{
    struct State { bool created = false, shown = false, destroyed = false; };
    std::map<std::string, State> states;
    for (const auto& line : journal) {
        auto colon = line.rfind(':');
        auto tag = line.substr(0, colon);
        auto what = line.substr(colon + 1);
        if (what != "Created" && what != "Shown" && what != "Frame" && what != "Hidden" && what != "Destroyed")
            continue;
        auto& s = states[tag];
        if (s.destroyed) return line + " after Destroyed";
        if (what == "Created") {
            if (s.created) return line + " twice";
            s.created = true;
        } else if (!s.created) {
            return line + " before Created";
        } else if (what == "Shown") {
            if (s.shown) return line + " twice without Hidden";
            s.shown = true;
        } else if (what == "Hidden") {
            if (!s.shown) return line + " without Shown";
            s.shown = false;
        } else if (what == "Frame") {
            if (!s.shown) return line + " while hidden";
        } else if (what == "Destroyed") {
            if (s.shown) return line + " while shown";
            s.destroyed = true;
        }
    }
    return {};
}

// A scene on a manual clock, stepped at a fixed frame rate.
struct SceneRig {
    Platform::ManualClock clock;
    Platform::Scene scene{clock};

    // Advances the clock by one frame, then steps the scene; `frames` times.
    void Frames(int frames = 1, double frameSeconds = 1.0 / 60)
    {
        for (int i = 0; i < frames; ++i) {
            clock.Advance(Platform::TimeSpan::FromSecondsF(frameSeconds));
            scene.Step(static_cast<float>(frameSeconds));
        }
    }
    Platform::SceneObject& Root() { return scene.Root(); }
};

} // namespace TestSupport
