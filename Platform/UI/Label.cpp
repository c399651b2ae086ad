/*
 * Lays text out in local units, then places its lines, runs and decorations in the rectangle and
 * sends them to the painter in pixels. Measuring, the truncation check and drawing all go through
 * one cached layout step, so they agree on line breaks. The cache compares its inputs on every
 * call, which lets callers change the public fields freely without announcing it.
 */
#include "Platform/UI/Label.h"

#include "Platform/Text/RichText.h"
#include "Platform/Text/TextShaper.h"
#include "Platform/UI/Painter.h"

#include <cmath>

namespace Platform::UI {

namespace {

constexpr float FitTolerance = 0.5f;

bool IsLeft(TextAlignment a) { return a == TextAlignment::TopLeft || a == TextAlignment::Left || a == TextAlignment::BottomLeft; }
bool IsRight(TextAlignment a) { return a == TextAlignment::TopRight || a == TextAlignment::Right || a == TextAlignment::BottomRight; }
bool IsTop(TextAlignment a) { return a == TextAlignment::TopLeft || a == TextAlignment::Top || a == TextAlignment::TopRight; }
bool IsBottom(TextAlignment a) { return a == TextAlignment::BottomLeft || a == TextAlignment::Bottom || a == TextAlignment::BottomRight; }

} // namespace

// The reference points into the cache and its contents are replaced by the next call that finds a
// changed input. Fitted and preferred layouts have separate caches, so measuring at another width
// does not force a new layout for drawing.
const Platform::Text::TextBlock& Label::LayoutFor(float width, Cache& cache) const
{
    // Without wrapping the width has no effect, so resizing the rectangle keeps the cached layout.
    float wrapWidth = Wrapping ? width : std::numeric_limits<float>::infinity();
    bool same = cache.text == Text && cache.fontSize == FontSize && cache.style == FontStyle && cache.wrap == Wrapping &&
                cache.rich == RichText && cache.lineSpacing == LineSpacing &&
                (cache.width == wrapWidth || (std::isinf(cache.width) && std::isinf(wrapWidth)));
    if (same) return cache.block;
    Platform::Text::TextLayoutSettings settings;
    settings.fontSize = FontSize;
    settings.bold = HasStyle(FontStyle, FontStyles::Bold);
    settings.wrap = Wrapping;
    settings.maxWidth = wrapWidth;
    settings.lineSpacing = LineSpacing;
    cache.block = Platform::Text::LayoutText(Platform::Text::ParseRichText(Text, RichText), settings,
                                             Platform::Text::TextShaper::Current());
    cache.text = Text;
    cache.fontSize = FontSize;
    cache.style = FontStyle;
    cache.wrap = Wrapping;
    cache.rich = RichText;
    cache.lineSpacing = LineSpacing;
    cache.width = wrapWidth;
    return cache.block;
}

const Platform::Text::TextBlock& Label::Layout() const
{
    auto* rect = Object().GetComponent<RectTransform>();
    float width = rect ? rect->Size().x : std::numeric_limits<float>::infinity();
    return LayoutFor(width, fitted);
}

Vec2 Label::PreferredSize(float width) const
{
    const auto& block = LayoutFor(width, preferred);
    return {block.width, block.height};
}

bool Label::IsTruncated() const
{
    auto* rect = Object().GetComponent<RectTransform>();
    if (!rect) return false;
    Vec2 size = rect->Size();
    const auto& block = Layout();
    for (const auto& line : block.lines)
        if (line.width > size.x + FitTolerance) return true;
    return block.lines.size() > 1 && block.height > size.y + FitTolerance;
}

void Label::Draw(const DrawContext& context)
{
    if (Text.empty()) return;
    Platform::Color color = DrawnColor(context.alpha);
    if (color.a <= 0) return;
    const auto& block = Layout();
    const Rect& r = context.frame.local;
    // Where the block's top sits, in local units (y upwards).
    float top = r.YMax();
    // In a rectangle from y 0 to 100, a block 40 high has its top at 40 for bottom, 70 for middle
    // and 100 for top alignment.
    if (IsBottom(Alignment))
        top = r.y + block.height;
    else if (!IsTop(Alignment))
        top = r.y + r.height / 2 + block.height / 2;
    // Glyph size follows the viewport scale alone, while the object's own scale is passed
    // separately as the draw scale. Scaling an object therefore leaves its font key unchanged.
    float pixelScale = context.viewport.scale;
    float drawScale = context.frame.scale.y < 0 ? -context.frame.scale.y : context.frame.scale.y;
    bool strike = HasStyle(FontStyle, FontStyles::Strikethrough);
    bool underline = HasStyle(FontStyle, FontStyles::Underline);
    for (const auto& line : block.lines) {
        // Lines run downwards, so the first one whose lower edge passes the rectangle ends the
        // drawing. The front line is exempt, so a rectangle too low for any text still shows one
        // line.
        if (Overflow == TextOverflow::Truncate && &line != &block.lines.front() && top - (line.top + line.height) < r.y - FitTolerance)
            break;
        float left = r.x;
        if (IsRight(Alignment))
            left = r.XMax() - line.width;
        else if (!IsLeft(Alignment))
            left = r.x + (r.width - line.width) / 2;
        float baseline = top - line.baseline;
        for (const auto& run : line.runs) {
            Platform::Text::FontKey key = run.font;
            key.pixelSize = std::max(1, static_cast<int>(std::lround(run.sizeUnits * pixelScale)));
            Vec2 origin = context.ToPixels({left + run.x, baseline});
            context.painter.DrawTextRun(key, run.text, origin, color, drawScale);
        }
        if ((strike || underline) && line.width > 0) {
            float size = FontSize;
            // The largest run sets the band's thickness and position for the whole line, so mixed
            // sizes share one straight stroke. Size 40 gives a thickness of 2.8 units; small text
            // is held at 2.
            for (const auto& run : line.runs) size = std::max(size, run.sizeUnits);
            float thickness = std::max(2.0f, size * 0.07f);
            auto band = [&](float y) {
                Vec2 a = context.ToPixels({left, y + thickness / 2});
                Vec2 b = context.ToPixels({left + line.width, y - thickness / 2});
                // The y axis flips between local units and pixels, so the corners are sorted to
                // give a positive width and height.
                context.painter.FillRect({std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)}, color);
            };
            // Through the middle of the lower-case letters, and just below the baseline.
            if (strike) band(baseline + size * 0.28f);
            if (underline) band(baseline - size * 0.12f);
        }
    }
}

} // namespace Platform::UI
