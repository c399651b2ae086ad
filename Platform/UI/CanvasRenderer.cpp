/*
 * Walks the scene from the root down, handing each object its parent's frame and the opacity
 * gathered so far, and sends the graphics to the painter in that order. Clips are pushed and
 * popped around the children of a mask, so they nest as the objects do.
 */
#include "Platform/UI/CanvasRenderer.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/Painter.h"

namespace Platform::UI {

namespace {

// Holds what stays the same for the whole walk; frame and alpha are local to each visit, so one
// object's change never reaches its siblings.
struct Walker {
    Painter& painter;
    const CanvasViewport& viewport;

    void Visit(const SceneObject& object, const RectTransform::Frame& parentFrame, float alpha)
    {
        if (!object.ActiveSelf()) return;
        RectTransform::Frame frame = parentFrame;
        auto* rect = object.GetComponent<RectTransform>();
        if (rect) {
            frame = rect->ComputeFrame(parentFrame);
        } else {
            // Children of an object without a rectangle stand on the canvas.
            frame = RectTransform::CanvasFrame();
        }
        if (auto* group = object.GetComponent<CanvasGroup>()) alpha *= group->Alpha;
        // Opacity only multiplies on the way down, so nothing below could show: groups of 0.5 and
        // 0.5 draw at 0.25, but a 0 stays 0.
        if (alpha <= 0) return;
        if (rect) {
            for (Graphic* graphic : object.GetComponents<Graphic>()) {
                DrawContext context{painter, viewport, frame, alpha};
                graphic->Draw(context);
            }
        }
        // Pushed after the object's own graphics, which the mask therefore does not cut.
        bool clip = rect && object.GetComponent<RectMask>();
        if (clip) painter.PushClip(viewport.WorldToPixels(frame.WorldRect()));
        for (int i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i), frame, alpha);
        if (clip) painter.PopClip();
    }
};

} // namespace

// Starts at the object itself; one group that forbids interaction is enough, and no group nearer
// the object can allow it again.
bool GroupsAllowInteraction(const SceneObject& object)
{
    for (const SceneObject* o = &object; o; o = o->Parent())
        if (auto* group = o->GetComponent<CanvasGroup>(); group && !group->Interactable) return false;
    return true;
}

void DrawCanvas(const SceneObject& root, Painter& painter, const CanvasViewport& viewport, Color background, Color margin)
{
    Rect canvas = viewport.CanvasRect();
    // Half a pixel of slack absorbs rounding in the scale. A 1000 x 1920 window scales by about
    // 0.926, leaving bands of some 71 pixels above and below, so the canvas does not fill it.
    bool fills = canvas.x <= 0.5f && canvas.y <= 0.5f && canvas.XMax() >= viewport.pixelSize.x - 0.5f &&
                 canvas.YMax() >= viewport.pixelSize.y - 0.5f;
    painter.Clear(fills ? background : margin);
    if (!fills) painter.FillRect(canvas, background);
    // Keeps graphics that stick out of the canvas off the margins.
    painter.PushClip(viewport.CanvasRect());
    Walker walker{painter, viewport};
    walker.Visit(root, RectTransform::CanvasFrame(), 1);
    painter.PopClip();
}

} // namespace Platform::UI
