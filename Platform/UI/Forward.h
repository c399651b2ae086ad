#pragma once

namespace Platform::UI {

class Animator;
class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class Graphic;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class Label;
class LayoutElement;
class LayoutGroup;
class LineRenderer;
class Painter;
class ParticleEffect;
class RectMask;
class RectTransform;
class Screen;
class ScrollRect;
class Sprite;
class TextInput;
class VerticalLayoutGroup;
struct CanvasViewport;
struct Edges;
struct Rect;

} // namespace Platform::UI

namespace Platform::Input {

class EventTrigger;
class ModalScope;
class PointerRouter;
struct PointerEventData;

} // namespace Platform::Input
