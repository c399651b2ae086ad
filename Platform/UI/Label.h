#pragma once

#include "Platform/Text/TextLayout.h"
#include "Platform/UI/Graphic.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Platform::UI {

enum class FontStyles : uint32_t {
    Normal = 0,
    Bold = 1 << 0,
    Italic = 1 << 1,
    Underline = 1 << 2,
    Strikethrough = 1 << 3,
};
constexpr FontStyles operator|(FontStyles a, FontStyles b) { return FontStyles(uint32_t(a) | uint32_t(b)); }
constexpr FontStyles operator&(FontStyles a, FontStyles b) { return FontStyles(uint32_t(a) & uint32_t(b)); }
constexpr FontStyles operator~(FontStyles a) { return FontStyles(~uint32_t(a)); }
constexpr FontStyles& operator|=(FontStyles& a, FontStyles b) { return a = a | b; }
constexpr FontStyles& operator&=(FontStyles& a, FontStyles b) { return a = a & b; }
constexpr bool HasStyle(FontStyles set, FontStyles flag) { return (uint32_t(set) & uint32_t(flag)) != 0; }

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Overflow: text that does not fit is drawn beyond the rectangle. Truncate: lines that do
// not fit below the first are not drawn.
enum class TextOverflow { Overflow, Truncate };

// A text in its rectangle, in any of the sixteen languages (each script run gets its font),
// with the rich-text subset of Text/RichText.h when RichText is set. Laid out with the current
// TextShaper at the font sizes in units, so the lines are the same with and without a window;
// the layout is kept until the text, its style or the rectangle's width changes.
class Label final : public GraphicOf<Label> {
public:
    Label() { RaycastTarget = false; }
    // Takes part in cloned templates (the rows of the word list).
    std::unique_ptr<Component> Clone() const override { return CopyOf(*this); }

    std::string Text;
    float FontSize = 40; // units
    FontStyles FontStyle = FontStyles::Normal;
    TextAlignment Alignment = TextAlignment::Center;
    bool Wrapping = true;
    bool RichText = true;
    float LineSpacing = 1;
    TextOverflow Overflow = TextOverflow::Overflow;

    // Whether the text is cut off by its rectangle: a line wider than the rectangle, or lines
    // below the first that do not fit its height (one line is never counted as too tall).
    bool IsTruncated() const;
    // The text's size laid out in `width` units (unbounded: one line per paragraph).
    Vec2 PreferredSize(float width = std::numeric_limits<float>::infinity()) const;
    // The text laid out in the current rectangle's width.
    const ::Platform::Text::TextBlock& Layout() const;

    void Draw(const DrawContext& context) override;

private:
    struct Cache {
        std::string text;
        float fontSize = -1;
        FontStyles style = FontStyles::Normal;
        bool wrap = false;
        bool rich = false;
        float lineSpacing = 0;
        float width = -1;
        ::Platform::Text::TextBlock block;
    };
    const ::Platform::Text::TextBlock& LayoutFor(float width, Cache& cache) const;

    mutable Cache fitted;    // in the rectangle's width
    mutable Cache preferred; // for PreferredSize
};

} // namespace Platform::UI
