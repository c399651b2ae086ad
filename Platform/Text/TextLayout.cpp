/*
 * Breaks styled text into lines and places runs from left to right and lines from top to bottom.
 * The constructor joins the spans into one string, and the later steps work on byte offsets into
 * it. Run takes the text newline by newline; each paragraph is cut into atoms at ICU's line break
 * offsets, and an atom joins the open line or starts another. StartLine closes the line before it,
 * and CloseLine joins the pieces, measures them again and fixes width, height and baseline, so
 * Finish is needed for the last line.
 */
#include "Platform/Text/TextLayout.h"

#include "Platform/Text/ScriptRuns.h"
#include "Platform/Text/TextShaper.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Platform::Text {

namespace {

// A piece of text of one style and one font family, the smallest thing layout measures.
struct Piece {
    // Byte offsets into the joined text, not into a span.
    size_t begin = 0;
    size_t end = 0;
    FontKey font;
    // Kept beside the rounded pixel size in `font`, as two different sizes can round to the same
    // pixels.
    float sizeUnits = 0;
    float width = 0;
};

// Text between two break opportunities.
struct Atom {
    std::vector<Piece> pieces;
    float width = 0;        // all of it
    float visibleWidth = 0; // without trailing spaces
};

struct StyledRange {
    size_t begin = 0;
    size_t end = 0;
    bool bold = false;
    float sizeUnits = 0;
};

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

FontKey MakeKey(FontScript script, bool bold, float sizeUnits)
{
    // Rounds to whole pixels and never below 1: 20.4 gives 20, and 0.3 gives 1 instead of 0.
    return {script, bold, std::max(1, static_cast<int>(std::lround(sizeUnits)))};
}

// Returns one of two iterators made on first use and kept for the thread, since an iterator holds
// the text it walks and its position. Null when ICU could not make it; the next call tries again.
icu::BreakIterator* Breaker(bool characters)
{
    thread_local std::unique_ptr<icu::BreakIterator> lineBreaker;
    thread_local std::unique_ptr<icu::BreakIterator> characterBreaker;
    auto& slot = characters ? characterBreaker : lineBreaker;
    if (!slot) {
        UErrorCode status = U_ZERO_ERROR;
        slot.reset(characters ? icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status)
                              : icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) slot.reset();
    }
    return slot.get();
}

// Break offsets of `text` (in bytes, the end included, 0 left out).
std::vector<size_t> Breaks(std::string_view text, bool characters)
{
    std::vector<size_t> out;
    icu::BreakIterator* breaker = Breaker(characters);
    UErrorCode status = U_ZERO_ERROR;
    UText* utext = utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status);
    if (!breaker || U_FAILURE(status)) {
        if (utext) utext_close(utext);
        // Without an iterator the text counts as one unbreakable stretch.
        out.push_back(text.size());
        return out;
    }
    breaker->setText(utext, status);
    for (int32_t at = breaker->next(); at != icu::BreakIterator::DONE; at = breaker->next())
        out.push_back(static_cast<size_t>(at));
    // The iterator keeps a shallow clone of the text; forget it before closing ours.
    breaker->setText(icu::UnicodeString());
    utext_close(utext);
    // Callers build atoms from one offset to the next, so the end must be there or the last bytes
    // would be lost.
    if (out.empty() || out.back() != text.size()) out.push_back(text.size());
    return out;
}

class Layouter {
public:
    Layouter(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings, TextShaper& shaper)
        : settings(settings), shaper(shaper)
    {
        for (const auto& span : spans) {
            StyledRange range;
            range.begin = text.size();
            text += span.text;
            range.end = text.size();
            range.bold = settings.bold || span.bold;
            // An absolute size wins; otherwise a label size of 20 and a scale of 1.3 give 26.
            range.sizeUnits = span.absoluteSize > 0 ? span.absoluteSize : settings.fontSize * span.sizeScale;
            // Empty spans leave no range, so the ranges are not empty and follow each other
            // without gaps.
            if (range.end > range.begin) ranges.push_back(range);
        }
    }

    TextBlock Run()
    {
        size_t begin = 0;
        while (true) {
            size_t newline = text.find('\n', begin);
            size_t end = newline == std::string::npos ? text.size() : newline;
            Paragraph(begin, end);
            // A text ending in a newline comes round once more with an empty paragraph, which
            // gives a last blank line.
            if (newline == std::string::npos) break;
            begin = newline + 1;
        }
        Finish();
        // Moves the result out, so Run is good for one call.
        return std::move(block);
    }

private:
    // Splits [begin, end) at style and font-family boundaries into measured pieces.
    void AppendPieces(size_t begin, size_t end, std::vector<Piece>& out)
    {
        for (const auto& range : ranges) {
            // The overlap of the stretch and the range: for [4, 9) with ranges [0, 6) and [6, 10)
            // the pieces are cut from [4, 6) and [6, 9).
            size_t b = std::max(begin, range.begin);
            size_t e = std::min(end, range.end);
            if (b >= e) continue;
            std::string_view part(text.data() + b, e - b);
            for (const auto& run : SplitScriptRuns(part)) {
                Piece piece;
                // The runs count from the start of `part`, so `b` brings them back to offsets in
                // the whole text.
                piece.begin = b + run.begin;
                piece.end = b + run.end;
                piece.sizeUnits = range.sizeUnits;
                piece.font = MakeKey(run.script, range.bold, range.sizeUnits);
                piece.width = Measure(piece.font, piece.begin, piece.end);
                out.push_back(piece);
            }
        }
    }

    float Measure(const FontKey& font, size_t begin, size_t end)
    {
        if (end <= begin) return 0;
        return shaper.MeasureRun(font, std::string_view(text.data() + begin, end - begin));
    }

    // Width of the atom without its trailing spaces.
    float VisibleWidth(const std::vector<Piece>& pieces)
    {
        float width = 0;
        for (const auto& p : pieces) width += p.width;
        // Walks back from the end, because trailing spaces may spread over several pieces. A piece
        // of spaces alone loses its whole width and the walk goes on; the first piece with other
        // text ends it.
        for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
            size_t trimmed = it->end;
            while (trimmed > it->begin && IsSpace(text[trimmed - 1])) --trimmed;
            if (trimmed == it->end) break;
            // Measures the trimmed text anew instead of subtracting a space width, so the shaper
            // has the say on what remains.
            width -= it->width - Measure(it->font, it->begin, trimmed);
            if (trimmed > it->begin) break;
        }
        return width;
    }

    Atom MakeAtom(size_t begin, size_t end)
    {
        Atom atom;
        AppendPieces(begin, end, atom.pieces);
        for (const auto& p : atom.pieces) atom.width += p.width;
        atom.visibleWidth = VisibleWidth(atom.pieces);
        return atom;
    }

    void Paragraph(size_t begin, size_t end)
    {
        // Opens the line before looking at the length, so an empty paragraph still takes up a
        // line.
        StartLine(begin);
        if (end == begin) return;
        std::string_view paragraph(text.data() + begin, end - begin);
        size_t previous = 0;
        for (size_t at : Breaks(paragraph, false)) {
            Atom atom = MakeAtom(begin + previous, begin + at);
            PlaceAtom(atom, begin + previous, begin + at);
            previous = at;
        }
    }

    // An infinite or NaN width turns wrapping off, like the setting itself.
    bool Wraps() const { return settings.wrap && std::isfinite(settings.maxWidth); }

    void PlaceAtom(Atom& atom, size_t begin, size_t end)
    {
        if (!Wraps()) {
            Add(atom);
            return;
        }
        // Compares the visible width, so trailing spaces may hang over the edge. With a maximum of
        // 100 and 60 used, an atom 42 wide but 38 without its space fits at 98; the line then
        // counts 102, and the next visible atom goes below.
        if (!linePieces.empty() && lineWidth + atom.visibleWidth > settings.maxWidth) StartLine(begin);
        if (linePieces.empty() && atom.visibleWidth > settings.maxWidth) {
            // A word wider than the line alone: break it between its characters.
            std::string_view word(text.data() + begin, end - begin);
            size_t previous = 0;
            for (size_t at : Breaks(word, true)) {
                Atom part = MakeAtom(begin + previous, begin + at);
                // A character wider than the line still goes onto an empty one, so no blank line
                // comes before it.
                if (!linePieces.empty() && lineWidth + part.visibleWidth > settings.maxWidth)
                    StartLine(begin + previous);
                // The line stays open after the last part, so the next atom can follow the end of
                // the broken word.
                Add(part);
                previous = at;
            }
            return;
        }
        Add(atom);
    }

    void Add(const Atom& atom)
    {
        for (const auto& p : atom.pieces) linePieces.push_back(p);
        lineWidth += atom.width;
    }

    void StartLine(size_t begin)
    {
        // Must come before the fields are reset, as CloseLine reads the old line's pieces and
        // start.
        if (lineOpen) CloseLine();
        lineOpen = true;
        lineBegin = begin;
        linePieces.clear();
        lineWidth = 0;
    }

    void CloseLine()
    {
        TextLine line;
        line.beginByte = lineBegin;
        // Neighbouring pieces of one font become one run, shaped as a whole.
        std::vector<Piece> merged;
        for (const auto& p : linePieces) {
            // The offsets must touch as well, since a run is one unbroken stretch of the joined
            // text.
            if (!merged.empty() && merged.back().font == p.font && merged.back().sizeUnits == p.sizeUnits &&
                merged.back().end == p.begin)
                merged.back().end = p.end;
            else
                merged.push_back(p);
        }
        float x = 0;
        float height = 0;
        float size = 0;
        bool bold = settings.bold;
        for (auto& p : merged) {
            GlyphRun run;
            run.text.assign(text, p.begin, p.end - p.begin);
            run.font = p.font;
            run.sizeUnits = p.sizeUnits;
            run.x = x;
            // Measured again, since shaping the joined text as a whole can give another width than
            // the sum of its pieces.
            run.width = Measure(p.font, p.begin, p.end);
            x += run.width;
            FontMetrics m = shaper.Metrics(p.font);
            height = std::max(height, m.lineHeight);
            // Only a larger size takes over, so among runs of equal size the first decides whether
            // the reference font is bold.
            if (p.sizeUnits > size) {
                size = p.sizeUnits;
                bold = p.font.bold;
            }
            line.runs.push_back(std::move(run));
        }
        // A blank line has no runs to take a size from, so it gets the height of the label's own
        // font.
        if (merged.empty()) size = settings.fontSize;
        // Every line stands on the baseline of the Latin font at its largest size, whatever its
        // scripts: captions in different scripts side by side then share one baseline, and a
        // taller font (Devanagari marks, CJK) only makes the line taller.
        FontMetrics reference = shaper.Metrics(MakeKey(FontScript::Latin, bold, size));
        float ascent = reference.ascent;
        float descent = reference.descent;
        height = std::max(height, reference.lineHeight);
        // Trailing spaces do not count towards the line's width.
        float width = x;
        // The same walk as in VisibleWidth, over the final runs; their own text and widths keep
        // the spaces.
        for (auto it = line.runs.rbegin(); it != line.runs.rend(); ++it) {
            size_t trimmed = it->text.size();
            while (trimmed > 0 && IsSpace(it->text[trimmed - 1])) --trimmed;
            if (trimmed == it->text.size()) break;
            width -= it->width - (trimmed ? shaper.MeasureRun(it->font, std::string_view(it->text).substr(0, trimmed)) : 0);
            if (trimmed > 0) break;
        }
        line.width = std::max(0.0f, width);
        // With a height of 24, ascent 18, descent 6 and spacing 1.25 the line is 30 high, and its
        // baseline lies 3 + 18 = 21 below its top.
        float lineHeight = std::max(height, ascent + descent) * settings.lineSpacing;
        line.top = cursorY;
        line.height = lineHeight;
        // Extra leading is shared above and below the glyphs.
        line.baseline = cursorY + (lineHeight - (ascent + descent)) / 2 + ascent;
        cursorY += lineHeight;
        block.width = std::max(block.width, line.width);
        block.lines.push_back(std::move(line));
    }

    void Finish()
    {
        if (lineOpen) CloseLine();
        // Marks the line as closed, so it cannot be added to the block twice.
        lineOpen = false;
        block.height = cursorY;
    }

    // Held by reference, like the shaper, so both must outlive the Layouter; LayoutText uses it
    // within one call.
    const TextLayoutSettings& settings;
    TextShaper& shaper;
    std::string text;
    std::vector<StyledRange> ranges;
    TextBlock block;
    std::vector<Piece> linePieces;
    float lineWidth = 0;
    size_t lineBegin = 0;
    bool lineOpen = false;
    float cursorY = 0;
};

} // namespace

TextBlock LayoutText(const std::vector<TextSpan>& spans, const TextLayoutSettings& settings, TextShaper& shaper)
{
    bool empty = std::all_of(spans.begin(), spans.end(), [](const TextSpan& s) { return s.text.empty(); });
    // Without this, text with no characters would still get one blank line; no spans at all counts
    // as empty too.
    if (empty) return {};
    return Layouter(spans, settings, shaper).Run();
}

} // namespace Platform::Text
