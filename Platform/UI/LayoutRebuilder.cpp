/*
 * Computes the sizes and places of a tree of scene objects, one axis per Pass. Set walks from the
 * top down: an object takes its fitted size, its group arranges the children, then each child does
 * the same within the room it got. The sizes this needs come from Sizes, which recurses the other
 * way, from the leaves up, and keeps its answers as long as the Pass lives. The entry points
 * therefore use a fresh Pass per axis.
 */
#include "Platform/UI/LayoutRebuilder.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/ContentSizeFitter.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"

#include <algorithm>
#include <unordered_map>

namespace Platform::UI {

namespace {

float Get(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// One pass of layout along one axis.
class Pass {
public:
    explicit Pass(int axis) : axis(axis) {}

    static std::vector<RectTransform*> LayoutChildren(const SceneObject& object)
    {
        std::vector<RectTransform*> out;
        for (int i = 0; i < object.ChildCount(); ++i) {
            SceneObject& child = object.Child(i);
            if (!child.ActiveSelf()) continue;
            auto* rect = child.GetComponent<RectTransform>();
            if (!rect) continue;
            if (auto* element = child.GetComponent<LayoutElement>(); element && element->IgnoreLayout) continue;
            out.push_back(rect);
        }
        return out;
    }

    // Keeps the order of `children`, so the same index means the same child in both lists that a
    // group receives.
    std::vector<LayoutSizes> SizesOf(const std::vector<RectTransform*>& children)
    {
        std::vector<LayoutSizes> sizes;
        sizes.reserve(children.size());
        for (auto* child : children) sizes.push_back(Sizes(*child));
        return sizes;
    }

    // The first source found wins: group, then label, then image with a sprite. A LayoutElement
    // then overrides single values; a negative one leaves the measured value alone.
    LayoutSizes Sizes(RectTransform& rect)
    {
        const SceneObject& object = rect.Object();
        // An answer stays fixed for the rest of the Pass, even when Set resizes the object
        // afterwards.
        if (auto it = memo.find(&object); it != memo.end()) return it->second;
        LayoutSizes sizes;
        if (auto* group = object.GetComponent<LayoutGroup>()) {
            auto children = LayoutChildren(object);
            sizes = group->Measure(axis, children, SizesOf(children));
        } else if (auto* label = object.GetComponent<Label>()) {
            // Height is measured against the rectangle's present width, so the axis 0 pass must
            // have finished first.
            Vec2 preferred = axis == 0 ? label->PreferredSize() : label->PreferredSize(rect.Size().x);
            sizes.preferred = Get(preferred, axis);
        } else if (auto* image = object.GetComponent<Image>(); image && image->Sprite) {
            sizes.preferred = Get(image->NativeSize(), axis);
        }
        if (auto* element = object.GetComponent<LayoutElement>()) {
            float min = axis == 0 ? element->MinWidth : element->MinHeight;
            float preferred = axis == 0 ? element->PreferredWidth : element->PreferredHeight;
            float flexible = axis == 0 ? element->FlexibleWidth : element->FlexibleHeight;
            if (min >= 0) sizes.min = min;
            if (preferred >= 0) sizes.preferred = preferred;
            if (flexible >= 0) sizes.flexible = flexible;
        }
        // A minimum of 120 with a preferred 80 offers 120 for both.
        sizes.preferred = std::max(sizes.min, sizes.preferred);
        memo.emplace(&object, sizes);
        return sizes;
    }

    void Set(SceneObject& object)
    {
        // Stops the walk here, so everything below an inactive object keeps its old layout.
        if (!object.ActiveSelf()) return;
        if (auto* rect = object.GetComponent<RectTransform>()) {
            // The fitter goes before the group, because Arrange places children inside the size
            // set here.
            if (auto* fitter = object.GetComponent<ContentSizeFitter>()) {
                auto mode = axis == 0 ? fitter->HorizontalFit : fitter->VerticalFit;
                if (mode != ContentSizeFitter::FitMode::Unconstrained) {
                    LayoutSizes sizes = Sizes(*rect);
                    Vec2 size = rect->Size();
                    (axis == 0 ? size.x : size.y) = mode == ContentSizeFitter::FitMode::MinSize ? sizes.min : sizes.preferred;
                    rect->SetSize(size);
                }
            }
            if (auto* group = object.GetComponent<LayoutGroup>()) {
                auto children = LayoutChildren(object);
                group->Arrange(axis, children, SizesOf(children));
            }
        }
        // Visits children that ignore layout too, since they may hold groups of their own.
        for (int i = 0; i < object.ChildCount(); ++i) Set(object.Child(i));
    }

private:
    int axis;
    std::unordered_map<const SceneObject*, LayoutSizes> memo;
};

} // namespace

namespace LayoutRebuilder {

void RebuildNow(RectTransform& container)
{
    for (int axis = 0; axis < 2; ++axis) Pass(axis).Set(container.Object());
}

void UpdateAll(SceneObject& root)
{
    for (int axis = 0; axis < 2; ++axis) Pass(axis).Set(root);
}

LayoutSizes Sizes(RectTransform& element, int axis) { return Pass(axis).Sizes(element); }

} // namespace LayoutRebuilder

} // namespace Platform::UI
