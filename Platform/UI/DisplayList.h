#pragma once

#include "Platform/Scene/Color.h"
#include "Platform/Scene/Vector.h"
#include "Platform/Text/FontScript.h"
#include "Platform/UI/Painter.h"
#include "Platform/UI/Rect.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform::UI {

// The clip of a command drawn under no clip: larger than any screen.
inline constexpr Rect NoClip{-1e9f, -1e9f, 2e9f, 2e9f};

// One call to a Painter, kept with the pixels it can touch.
struct DrawCommand {
    enum class Kind : uint8_t { Clear, FillRect, FillRoundedRect, FillShadow, FillCircle, Sprite, SlicedSprite, Text, Line, PushClip, PopClip };

    Kind kind = Kind::FillRect;
    Rect rect;
    Color color;
    Color color2;
    float a = 0; // radius, width or scale
    float b = 0; // blur
    float c = 0; // hidden inset
    Edges edges;
    Vec2 p0, p1;
    Text::FontKey font;
    std::string text;                // a text run, or a picture's path
    Vec2 spriteSize;
    Edges spriteBorder;
    float spritePixelsPerUnit = 1;
    Rect bounds; // the pixels it may change

    bool operator==(const DrawCommand&) const = default;
};

// The calls of one frame, recorded so that a frame can be compared with the one before and
// only what changed drawn again (FindDamage): in the software renderer a frame that looks like the last
// one costs nothing, and a button that changes its tint repaints only itself.
class DisplayList {
public:
    std::vector<DrawCommand> commands;

    // Draws the list; with `clip`, only inside it (a clear becomes a fill of the clip). What
    // an opaque fill later in the list covers whole is skipped: it could not show.
    void Replay(Painter& painter, const std::optional<Rect>& clip = std::nullopt) const;
    // Draws the list inside each of `parts` in turn, as the only part of the frame to change.
    void Replay(Painter& painter, std::span<const Rect> parts) const;

private:
    void ReplayFrom(Painter& painter, size_t start, const std::optional<Rect>& clip) const;
};

// A painter that records into a display list instead of drawing. Text bounds are asked of
// `measure` (the painter the list will be replayed on); `screen` is the frame's size in pixels.
class RecordingPainter final : public Painter {
public:
    RecordingPainter(Painter& measure, Vec2 screen) : measure(measure), screen(screen) {}

    DisplayList list;

    void Clear(Color color) override;
    void FillRect(const Rect& rect, Color color) override;
    void FillRoundedRect(const Rect& rect, float radius, Color color) override;
    void FillShadow(const Rect& rect, float radius, float blur, Color color, float hiddenInset) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    void DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float radius) override;
    void DrawSlicedSprite(const Sprite& sprite, const Rect& rect, const Edges& border, Color tint) override;
    void DrawTextRun(const Text::FontKey& font, std::string_view text, Vec2 origin, Color color, float scale) override;
    void DrawLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    Rect TextRunBounds(const Text::FontKey& font, std::string_view text, Vec2 origin, float scale) override;

private:
    DrawCommand& Add(DrawCommand::Kind kind, const Rect& bounds);

    Painter& measure;
    Vec2 screen;
};

} // namespace Platform::UI
