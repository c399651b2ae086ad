/*
 * Records paint calls as commands and replays them on a real painter, whole or only inside given
 * rectangles. Each drawing command carries bounds, the area it may touch, by which a replay drops
 * what cannot reach its clip and finds a late opaque fill to start from. Bounds that were too
 * small would leave stale or missing pixels, so they are taken a little too large. Clips stay in
 * the list as commands: a replay that starts midway first pushes those still open there, and the
 * list's own pops close them.
 */
#include "Platform/UI/DisplayList.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

namespace {

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// A command keeps its sprite as the sprite's parts, and gives it back whole on replay.
void KeepSprite(DrawCommand& c, const Sprite& sprite)
{
    // For a sprite the text field holds its path; KeptSprite reads it back from there.
    c.text = sprite.Path();
    c.spriteSize = sprite.Size();
    c.spriteBorder = sprite.Border();
    c.spritePixelsPerUnit = sprite.PixelsPerUnit();
}
Sprite KeptSprite(const DrawCommand& c) { return Sprite(c.text, c.spriteSize, c.spriteBorder, c.spritePixelsPerUnit); }

// Where a replay over `area` can start: after the last opaque fill that covers everything
// drawn before it (within `area`), which nothing before it can then show through. `open` gets
// the clips pushed before that point and still in force there.
size_t FirstVisible(const std::vector<DrawCommand>& commands, const Rect& area, std::vector<size_t>& open)
{
    size_t start = 0;
    std::vector<size_t> pushed;
    std::vector<Rect> clips;
    // The bounds, within `area`, of everything the commands so far may have drawn.
    Rect drawn;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        switch (c.kind) {
        case DrawCommand::Kind::PushClip:
            pushed.push_back(i);
            // Each entry is already cut by the ones beneath it, so the last one alone is the clip
            // in force. Clips draw nothing, hence the `continue` past the update of `drawn`.
            clips.push_back((clips.empty() ? NoClip : clips.back()).Intersect(c.rect));
            continue;
        case DrawCommand::Kind::PopClip:
            if (!pushed.empty()) {
                pushed.pop_back();
                clips.pop_back();
            }
            continue;
        case DrawCommand::Kind::Clear:
        case DrawCommand::Kind::FillRect: {
            // A clear ignores the clips; a fill covers what its clips let through.
            bool opaque = c.kind == DrawCommand::Kind::Clear || c.color.a >= 1;
            Rect covered = c.kind == DrawCommand::Kind::Clear ? NoClip : c.rect.Intersect(clips.empty() ? NoClip : clips.back());
            // Bounds reach a pixel beyond a fill, which matters here: after a fill of {0, 0, 100,
            // 100} the drawn area is {-1, -1, 102, 102}, which a second equal fill does not cover.
            // With `area` set to {0, 0, 100, 100} the margin is cut off and the second fill
            // becomes the start.
            if (opaque && covered.Covers(drawn)) {
                start = i;
                // A later match replaces both values, so they always belong to the same command.
                open = pushed;
            }
            break;
        }
        default: break;
        }
        // The clips in force are not applied, so `drawn` may be larger than what shows. That can
        // only make the start earlier, never skip something visible.
        drawn = drawn.Union(c.bounds.Intersect(area));
    }
    if (start == 0) open.clear();
    return start;
}

} // namespace

void DisplayList::Replay(Painter& painter, const std::optional<Rect>& clip) const
{
    // The outer clip goes on first, so that the recorded ones nest inside it and its own pop comes
    // last.
    if (clip) painter.PushClip(*clip);
    // What a later opaque fill hides is not drawn at all (a screen behind the one shown, the
    // clear under a full-screen background).
    std::vector<size_t> open;
    size_t start = FirstVisible(commands, clip.value_or(NoClip), open);
    // No pops follow for these: the matching PopClip commands lie after `start` and are replayed
    // with the rest.
    for (size_t i : open) painter.PushClip(commands[i].rect);
    painter.Prepare(std::span<const DrawCommand>(commands).subspan(start));
    ReplayFrom(painter, start, clip);
    if (clip) painter.PopClip();
}

void DisplayList::Replay(Painter& painter, std::span<const Rect> parts) const
{
    // Prepared once with the whole list, since each part may start at a different command.
    painter.Prepare(commands);
    for (const Rect& part : parts) {
        painter.PushClip(part);
        std::vector<size_t> open;
        size_t start = FirstVisible(commands, part, open);
        for (size_t i : open) painter.PushClip(commands[i].rect);
        ReplayFrom(painter, start, part);
        painter.PopClip();
    }
}

void DisplayList::ReplayFrom(Painter& painter, size_t start, const std::optional<Rect>& clip) const
{
    for (size_t i = start; i < commands.size(); ++i) {
        // Clip commands are exempt from the skip below, because dropping one of a pair would leave
        // the painter's clips unbalanced.
        const DrawCommand& c = commands[i];
        // What cannot reach the clip costs nothing.
        if (clip && c.kind != DrawCommand::Kind::PushClip && c.kind != DrawCommand::Kind::PopClip
            && c.kind != DrawCommand::Kind::Clear && c.bounds.Intersect(*clip).IsEmpty())
            continue;
        switch (c.kind) {
        case DrawCommand::Kind::Clear:
            // A real clear would wipe pixels outside the clip as well, so the clip's rectangle is
            // filled instead, with alpha 1 so that nothing old shows through.
            if (clip)
                painter.FillRect(*clip, c.color.WithAlpha(1));
            else
                painter.Clear(c.color);
            break;
        case DrawCommand::Kind::FillRect: painter.FillRect(c.rect, c.color); break;
        case DrawCommand::Kind::FillRoundedRect: painter.FillRoundedRect(c.rect, c.a, c.color); break;
        case DrawCommand::Kind::FillShadow: painter.FillShadow(c.rect, c.a, c.b, c.color, c.c); break;
        case DrawCommand::Kind::FillCircle: painter.FillCircle(c.p0, c.a, c.color); break;
        case DrawCommand::Kind::Sprite:
            painter.DrawSprite(KeptSprite(c), c.rect, c.color, c.a);
            break;
        case DrawCommand::Kind::SlicedSprite:
            painter.DrawSlicedSprite(KeptSprite(c), c.rect, c.edges, c.color);
            break;
        case DrawCommand::Kind::Text: painter.DrawTextRun(c.font, c.text, c.p0, c.color, c.a); break;
        case DrawCommand::Kind::Line: painter.DrawLine(c.p0, c.p1, c.a, c.color, c.color2); break;
        case DrawCommand::Kind::PushClip: painter.PushClip(c.rect); break;
        case DrawCommand::Kind::PopClip: painter.PopClip(); break;
        }
    }
}

// The reference points into the vector and holds only until the next Add; callers fill in their
// fields at once.
DrawCommand& RecordingPainter::Add(DrawCommand::Kind kind, const Rect& bounds)
{
    DrawCommand& c = list.commands.emplace_back();
    c.kind = kind;
    c.bounds = bounds;
    return c;
}

void RecordingPainter::Clear(Color color) { Add(DrawCommand::Kind::Clear, {0, 0, screen.x, screen.y}).color = color; }

void RecordingPainter::FillRect(const Rect& rect, Color color)
{
    // Calls that could not be seen leave no command, so they cannot make two frames differ.
    if (color.a <= 0 || rect.IsEmpty()) return;
    // A pixel more on every side leaves room for the painter's rounding: {10, 10, 20, 20} gets the
    // bounds {9, 9, 22, 22}.
    auto& c = Add(DrawCommand::Kind::FillRect, Grow(rect, 1));
    c.rect = rect;
    c.color = color;
}

void RecordingPainter::FillRoundedRect(const Rect& rect, float radius, Color color)
{
    if (color.a <= 0 || rect.IsEmpty()) return;
    auto& c = Add(DrawCommand::Kind::FillRoundedRect, Grow(rect, 1));
    c.rect = rect;
    c.a = radius;
    c.color = color;
}

void RecordingPainter::FillShadow(const Rect& rect, float radius, float blur, Color color, float hiddenInset)
{
    if (color.a <= 0 || rect.IsEmpty()) return;
    // The blur spreads beyond the rectangle, so a blur of 6 widens the bounds by 8 on each side.
    auto& c = Add(DrawCommand::Kind::FillShadow, Grow(rect, blur + 2));
    c.rect = rect;
    c.a = radius;
    c.b = blur;
    c.c = hiddenInset;
    c.color = color;
}

void RecordingPainter::FillCircle(Vec2 center, float radius, Color color)
{
    if (color.a <= 0 || radius <= 0) return;
    auto& c = Add(DrawCommand::Kind::FillCircle, {center.x - radius - 1, center.y - radius - 1, 2 * radius + 2, 2 * radius + 2});
    c.p0 = center;
    c.a = radius;
    c.color = color;
}

void RecordingPainter::DrawSprite(const Sprite& sprite, const Rect& rect, Color tint, float radius)
{
    if (tint.a <= 0 || rect.IsEmpty()) return;
    auto& c = Add(DrawCommand::Kind::Sprite, Grow(rect, 1));
    c.rect = rect;
    c.color = tint;
    c.a = radius;
    KeepSprite(c, sprite);
}

void RecordingPainter::DrawSlicedSprite(const Sprite& sprite, const Rect& rect, const Edges& border, Color tint)
{
    if (tint.a <= 0 || rect.IsEmpty()) return;
    auto& c = Add(DrawCommand::Kind::SlicedSprite, Grow(rect, 1));
    c.rect = rect;
    c.edges = border;
    c.color = tint;
    KeepSprite(c, sprite);
}

void RecordingPainter::DrawTextRun(const Text::FontKey& font, std::string_view text, Vec2 origin, Color color, float scale)
{
    if (text.empty() || color.a <= 0 || scale <= 0) return;
    // Only the painter knows how large the text comes out, so the bounds are measured through it
    // while recording.
    auto& c = Add(DrawCommand::Kind::Text, Grow(measure.TextRunBounds(font, text, origin, scale), 1));
    c.font = font;
    // Copied, because the list outlives this call: the canvas keeps it to compare with the next
    // frame.
    c.text.assign(text);
    c.p0 = origin;
    c.color = color;
    c.a = scale;
}

void RecordingPainter::DrawLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor)
{
    // Half the width is added past the ends too. A line of width 4 from (0, 0) to (10, 0) gets
    // bounds from (-3, -3) to (13, 3).
    float half = width / 2 + 1;
    Rect bounds = Rect::FromMinMax({std::min(from.x, to.x) - half, std::min(from.y, to.y) - half},
                                   {std::max(from.x, to.x) + half, std::max(from.y, to.y) + half});
    auto& c = Add(DrawCommand::Kind::Line, bounds);
    c.p0 = from;
    c.p1 = to;
    c.a = width;
    c.color = fromColor;
    c.color2 = toColor;
}

void RecordingPainter::PushClip(const Rect& rect) { Add(DrawCommand::Kind::PushClip, rect).rect = rect; }
// Empty bounds do no harm, as a replay never tests those of a clip command.
void RecordingPainter::PopClip() { Add(DrawCommand::Kind::PopClip, {}); }

// Passed on without recording, so measuring during a recording gives the real painter's answer.
Rect RecordingPainter::TextRunBounds(const Text::FontKey& font, std::string_view text, Vec2 origin, float scale)
{
    return measure.TextRunBounds(font, text, origin, scale);
}

} // namespace Platform::UI
