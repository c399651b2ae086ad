/*
 * Starts tweens that drive one property of a widget. Each public function passes Run a getter and
 * a setter for its property, and Run makes the tween on the component's tweener, binds it to the
 * component's object and returns the handle. From then on the tweener calls back with each new
 * value, which goes through the setter and then to `onStep`.
 */
#include "Platform/UI/WidgetTweens.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/RectTransform.h"

namespace Platform::UI::WidgetTweens {

namespace {

// A tween of a value read and written through a component that may go away meanwhile.
template <class T, class C, class Get, class Set>
TweenHandle Run(C& component, T to, float seconds, Get get, Set set, std::function<void()> onStep)
{
    // The tween outlives this call, so the callback holds a weak reference; capturing `component`
    // itself would dangle once the widget is destroyed.
    WeakRef<C> weak(&component);
    // The start value is read once, here. A width of 100 tweened to 200 starts from 100 even if
    // other code changes it before the first step.
    return component.Tweens()
        .template To<T>(get(component), to, seconds,
                        [weak, set, onStep](const T& value) {
                            if (C* target = weak.Get()) {
                                set(*target, value);
                                // Runs after the setter, so it sees the new value. The test is
                                // needed because the default is an empty function, and calling one
                                // throws std::bad_function_call.
                                if (onStep) onStep();
                            }
                        })
        .SetTarget(component.Object());
}

} // namespace

TweenHandle LocalPosition(RectTransform& rect, Vec3 to, float seconds, std::function<void()> onStep)
{
    return Run<Vec3>(
        rect, to, seconds, [](RectTransform& r) { return r.LocalPosition(); },
        [](RectTransform& r, const Vec3& v) { r.SetLocalPosition(v); }, std::move(onStep));
}

TweenHandle WorldPosition(RectTransform& rect, Vec3 to, float seconds, std::function<void()> onStep)
{
    // Each step sets the world position afresh, so `to` stays a world point even if a parent moves
    // during the tween.
    return Run<Vec3>(
        rect, to, seconds, [](RectTransform& r) { return r.WorldPosition(); },
        [](RectTransform& r, const Vec3& v) { r.SetWorldPosition(v); }, std::move(onStep));
}

TweenHandle AnchoredPosition(RectTransform& rect, Vec2 to, float seconds, std::function<void()> onStep)
{
    return Run<Vec2>(
        rect, to, seconds, [](RectTransform& r) { return r.AnchoredPosition; },
        [](RectTransform& r, const Vec2& v) { r.AnchoredPosition = v; }, std::move(onStep));
}

TweenHandle Size(RectTransform& rect, Vec2 to, float seconds, std::function<void()> onStep)
{
    return Run<Vec2>(
        rect, to, seconds, [](RectTransform& r) { return r.Size(); }, [](RectTransform& r, const Vec2& v) { r.SetSize(v); },
        std::move(onStep));
}

TweenHandle Scale(RectTransform& rect, Vec3 to, float seconds, std::function<void()> onStep)
{
    return Run<Vec3>(
        rect, to, seconds, [](RectTransform& r) { return r.LocalScale; },
        [](RectTransform& r, const Vec3& v) { r.LocalScale = v; }, std::move(onStep));
}

TweenHandle Opacity(CanvasGroup& group, float to, float seconds, std::function<void()> onStep)
{
    return Run<float>(
        group, to, seconds, [](CanvasGroup& g) { return g.Alpha; }, [](CanvasGroup& g, const float& v) { g.Alpha = v; },
        std::move(onStep));
}

TweenHandle Opacity(Graphic& graphic, float to, float seconds, std::function<void()> onStep)
{
    return Run<float>(
        graphic, to, seconds, [](Graphic& g) { return g.Color.a; }, [](Graphic& g, const float& v) { g.Color.a = v; },
        std::move(onStep));
}

TweenHandle Colour(Graphic& graphic, Color to, float seconds, std::function<void()> onStep)
{
    // Writes the alpha as well as red, green and blue. Run beside Opacity on the same graphic,
    // both write the alpha and the later one in a step wins.
    return Run<Color>(
        graphic, to, seconds, [](Graphic& g) { return g.Color; }, [](Graphic& g, const Color& v) { g.Color = v; },
        std::move(onStep));
}

} // namespace Platform::UI::WidgetTweens
