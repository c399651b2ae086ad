/*
 * Declares the UI and input types by name alone, so a header that only holds pointers or
 * references to them need not include their definitions. Code that reads a member, derives from a
 * type or stores one by value needs the real header.
 */
#pragma once

namespace Platform::UI {

class Animator;
class Button;
class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class DisplayList;
class Graphic;
class GridLayoutGroup;
class HorizontalLayoutGroup;
class Image;
class Label;
class LateUpdate;
class LayoutElement;
class LayoutGroup;
class LineRenderer;
class Painter;
class ParticleEffect;
class RecordingPainter;
class RectMask;
class RectTransform;
class Screen;
class ScrollRect;
class Sprite;
class TextInput;
class VerticalLayoutGroup;
struct AnimationClip;
struct AnimationTrack;
struct CanvasViewport;
struct ColorBlock;
struct DrawCommand;
struct Edges;
struct Rect;

} // namespace Platform::UI

namespace Platform::Input {

class EventTrigger;
class KeyboardHandler;
class ModalScope;
class PointerHandler;
class PointerRouter;
struct PointerEventData;

} // namespace Platform::Input
