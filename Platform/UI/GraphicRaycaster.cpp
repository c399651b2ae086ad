/*
 * Finds the topmost object under a world point by walking a subtree in drawing order and letting
 * later hits replace earlier ones. The starting frame and clip are first gathered from the
 * ancestors of the scope, so a walk begun deep in the tree gives the same geometry as one begun at
 * the root. Frame and clip then pass down by value, and a change made in one branch never reaches
 * its siblings.
 */
#include "Platform/UI/GraphicRaycaster.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

#include <optional>

namespace Platform::UI {

namespace {

struct HitWalker {
    Vec2 point;
    SceneObject* best = nullptr;

    // Children are visited even when the point misses their parent, since they may lie outside its
    // rectangle; only a mask confines them. An object without a RectTransform cannot be hit
    // itself, and its children start again from the canvas frame.
    void Visit(SceneObject& object, const RectTransform::Frame& parentFrame, std::optional<Rect> clip)
    {
        if (!object.ActiveSelf()) return;
        if (auto* group = object.GetComponent<CanvasGroup>(); group && !group->BlocksRaycasts) return;
        auto* rect = object.GetComponent<RectTransform>();
        RectTransform::Frame frame = rect ? rect->ComputeFrame(parentFrame) : RectTransform::CanvasFrame();
        if (rect) {
            Rect world = frame.WorldRect();
            bool inside = world.Contains(point) && (!clip || clip->Contains(point));
            if (inside)
                for (Graphic* graphic : object.GetComponents<Graphic>())
                    if (graphic->RaycastTarget) {
                        best = &object;
                        break;
                    }
            // Narrowed only after the object's own test, so a mask limits its descendants; nested
            // masks leave their overlap.
            if (object.GetComponent<RectMask>()) clip = clip ? clip->Intersect(world) : world;
        }
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), frame, clip);
    }
};

RectTransform::Frame ParentFrameOf(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    auto* rect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->WorldFrame() : RectTransform::CanvasFrame();
}

// The clip of the RectMasks above an object, in world units.
std::optional<Rect> ClipAbove(const SceneObject& object)
{
    std::optional<Rect> clip;
    for (const SceneObject* o = object.Parent(); o; o = o->Parent())
        if (o->GetComponent<RectMask>())
            if (auto* rect = o->GetComponent<RectTransform>()) {
                Rect world = rect->WorldRect();
                clip = clip ? clip->Intersect(world) : world;
            }
    return clip;
}

} // namespace

Vec2 GraphicRaycaster::CanvasToWorld(Vec2 canvas) const { return CanvasViewport::CanvasToWorld(canvas); }

SceneObject* GraphicRaycaster::Raycast(SceneObject& scope, Vec2 world) const
{
    // Inside a modal popup the walk starts at the popup, framed and clipped as it is in place.
    HitWalker walker{world};
    walker.Visit(scope, ParentFrameOf(scope), ClipAbove(scope));
    return walker.best;
}

} // namespace Platform::UI
