/*
 * Checks FindDamage by its pixels: the new frame drawn only inside the damage, over the old frame,
 * must equal the new frame drawn whole. Frame::Record turns shapes into a DisplayList, and
 * Repaired and Whole replay lists into the two pixel arrays to compare. Damage covering the whole
 * screen would pass that comparison too, so Inside, Area and rectangle counts judge the rectangles
 * themselves. The first two tests build their commands by hand; the last makes random edits and
 * repairs in both directions.
 */
#include "Platform/UI/DamageRegion.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

using namespace Platform;
using namespace Platform::UI;

namespace {

// Paint visits all Width * Height pixels for each shape, so a small screen keeps the 400 random
// trials quick.
constexpr int Width = 120;
constexpr int Height = 90;
constexpr Vec2 Screen {Width, Height};

// Draws exactly what the display list asks, clipped by pixel centres, into a pixel array: a
// replay clipped to a rectangle changes nothing outside it and draws inside it what a whole
// replay draws, so any difference between a partial and a whole replay is a wrong damage.
class PixelPainter final : public Painter {
public:
    // One packed colour per pixel, row by row, with red in the top byte and alpha in the lowest.
    // Painting leaves alpha at 0xFF, so a pixel still at 0 was never painted.
    std::vector<uint32_t> pixels = std::vector<uint32_t>(Width * Height, 0);

    // Fills the array whatever clip is in force, so a partial replay that passed a clear on as it
    // is would wipe what lies outside its rectangle.
    void Clear(Color color) override { std::fill(pixels.begin(), pixels.end(), Pack(color.WithAlpha(1))); }
    void FillRect(const Rect& rect, Color color) override
    {
        Paint(rect, color, [](float, float) { return true; });
    }
    void FillRoundedRect(const Rect& rect, float radius, Color color) override
    {
        // The radius is cut to half the shorter side: the 9 that Record passes becomes 6 on a 12
        // by 12 cell, which makes it a disc, while an 80 by 50 panel keeps 9.
        float r = std::min({radius, rect.width / 2, rect.height / 2});
        Paint(rect, color, [&](float x, float y) {
            // How far the point lies beyond the line through the corner centres, or 0 between
            // them. Along the straight edges one of dx and dy is 0, so the circle test can fail
            // only near a corner.
            float dx = std::max({rect.x + r - x, x - (rect.XMax() - r), 0.0f});
            float dy = std::max({rect.y + r - y, y - (rect.YMax() - r), 0.0f});
            return dx * dx + dy * dy <= r * r;
        });
    }
    void FillCircle(Vec2 center, float radius, Color color) override
    {
        Rect box {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
        Paint(box, color, [&](float x, float y) { return (x - center.x) * (x - center.x) + (y - center.y) * (y - center.y) <= radius * radius; });
    }
    // Frame has no shapes that need these, so they leave the pixels alone. A new Shape kind built
    // on one of them needs real drawing here, or a wrong damage for it would not show in the
    // pixels.
    void FillShadow(const Rect&, float, float, Color, float) override {}
    void DrawSprite(const Sprite&, const Rect&, Color, float) override {}
    void DrawSlicedSprite(const Sprite&, const Rect&, const Edges&, Color) override {}
    void DrawTextRun(const Text::FontKey&, std::string_view, Vec2, Color, float) override {}
    void DrawLine(Vec2, Vec2, float, Color, Color) override {}
    Rect TextRunBounds(const Text::FontKey&, std::string_view, Vec2, float) override { return {}; }
    // Each entry is already cut by the ones below it, so Paint tests just the top one, and a pop
    // brings the outer clip back unchanged.
    void PushClip(const Rect& rect) override { clips.push_back(clips.empty() ? rect : clips.back().Intersect(rect)); }
    void PopClip() override { clips.pop_back(); }

private:
    // Clamped before it is scaled, so a channel can't spill into its neighbour when packed; 0.5
    // becomes 127.5 and rounds to 128.
    static uint32_t Channel(float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
    static uint32_t Pack(Color c) { return Channel(c.r) << 24 | Channel(c.g) << 16 | Channel(c.b) << 8 | Channel(c.a); }

    // Paints the pixels whose centre lies in the rectangle, passes `inside` and lies in the top
    // clip. Left and top edges count as in, right and bottom edges as out, so {10, 10, 20, 20}
    // paints columns 10 to 29 and two rectangles that share an edge never paint the same pixel.
    template <typename Inside> void Paint(const Rect& rect, Color color, Inside inside)
    {
        const uint32_t a = Channel(color.a);
        const uint32_t source[3] = {Channel(color.r), Channel(color.g), Channel(color.b)};
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                float cx = x + 0.5f, cy = y + 0.5f;
                if (cx < rect.x || cx >= rect.XMax() || cy < rect.y || cy >= rect.YMax() || !inside(cx, cy)) continue;
                if (!clips.empty()) {
                    const Rect& c = clips.back();
                    if (cx < c.x || cx >= c.XMax() || cy < c.y || cy >= c.YMax()) continue;
                }
                // Blending reads the colour already there, so a translucent shape drawn again over
                // its own result comes out too strong. A repair is right only if each damaged
                // pixel is first covered by something opaque.
                uint32_t& p = pixels[static_cast<size_t>(y * Width + x)];
                uint32_t out = 0xFF;
                for (int k = 0; k < 3; ++k) {
                    uint32_t d = (p >> (24 - 8 * k)) & 0xFF;
                    // Whole-number blending, with 127 added to round to the nearest: 255 at alpha
                    // 128 over 0 gives 32767 / 255 = 128. At alpha 255 the source comes out
                    // exactly, so an opaque shape leaves no trace of what was below. The shifts
                    // are 24, 16 and 8 for red, green and blue.
                    out |= ((source[k] * a + d * (255 - a) + 127) / 255) << (24 - 8 * k);
                }
                p = out;
            }
    }

    std::vector<Rect> clips;
};

// A small screen of shapes, some under clips, recorded the way the canvas records a frame.
struct Shape {
    enum class Kind { Rect, Rounded, Circle } kind = Kind::Rect;
    // For a circle just the centre and the width count, so its height must equal its width for
    // this to be its true box.
    Rect rect;
    Color color;
    int clip = -1; // index into the clips, or none
};

// Shapes are painted in order, later ones on top. They name their clip by index, so moving one
// clip changes every shape that uses it.
struct Frame {
    Color background {0.9f, 0.9f, 0.85f, 1};
    std::vector<Rect> clips;
    std::vector<Shape> shapes;

    DisplayList Record() const
    {
        PixelPainter measure;
        RecordingPainter recorder(measure, Screen);
        recorder.Clear(background);
        // The index of the clip now pushed. Neighbouring shapes with the same clip share one push:
        // the indices -1, 0, 0, 1 give push 0, pop, push 1, and the pop after the loop.
        int open = -1;
        for (const auto& s : shapes) {
            if (s.clip != open) {
                // The old clip must go before the new one is pushed, otherwise the new one would
                // be cut by it.
                if (open >= 0) recorder.PopClip();
                if (s.clip >= 0) recorder.PushClip(clips[static_cast<size_t>(s.clip)]);
                open = s.clip;
            }
            switch (s.kind) {
            case Shape::Kind::Rect: recorder.FillRect(s.rect, s.color); break;
            case Shape::Kind::Rounded: recorder.FillRoundedRect(s.rect, 9, s.color); break;
            case Shape::Kind::Circle: recorder.FillCircle(s.rect.Center(), s.rect.width / 2, s.color); break;
            }
        }
        if (open >= 0) recorder.PopClip();
        // A member is not moved by a plain return, so std::move asks for it; the recorder ends
        // here anyway.
        return std::move(recorder.list);
    }
};

std::vector<uint32_t> Whole(const DisplayList& list)
{
    // A fresh painter, so nothing of an earlier replay can show through and hide a missing fill.
    PixelPainter painter;
    list.Replay(painter);
    return painter.pixels;
}

// The pixels of `before` drawn whole, then of `after` drawn only inside its damage.
std::vector<uint32_t> Repaired(const DisplayList& before, const DisplayList& after, std::vector<Rect>* damage = nullptr)
{
    PixelPainter painter;
    before.Replay(painter);
    auto rects = FindDamage(before, after, Screen);
    for (const auto& r : rects) after.Replay(painter, r);
    if (damage) *damage = rects;
    return painter.pixels;
}

float Area(const std::vector<Rect>& rects)
{
    // Overlapping rectangles count twice, so this is never less than the area they cover together.
    float area = 0;
    for (const auto& r : rects) area += r.width * r.height;
    return area;
}

// Whether what of `shape` lies on the screen lies whole inside one of the rectangles.
bool Inside(const Rect& shape, const std::vector<Rect>& rects)
{
    // What hangs over the screen's edge is dropped first: a spark centred at x = 1 spans -1 to 3
    // and needs just 0 to 3. Two rectangles that cover a shape only together do not count.
    const Rect inner = shape.Intersect({0, 0, Width, Height});
    return std::any_of(rects.begin(), rects.end(), [&](const Rect& r) {
        return r.x <= inner.x && r.y <= inner.y && r.XMax() >= inner.XMax() && r.YMax() >= inner.YMax();
    });
}

// A disc of radius 2 round `center`, kept as its 4 by 4 box.
Shape Spark(Vec2 center, Color color) { return {Shape::Kind::Circle, {center.x - 2, center.y - 2, 4, 4}, color}; }

// A board of cells with a panel over its middle, as the end of a game shows it.
Frame Board(float panelAlpha = 1)
{
    // The tests count on this order. Cell row * 8 + column comes first, so shape 19 is row 2,
    // column 3, at {48, 32} and under the panel, while shape 0 at {6, 4} lies beside it. The veil
    // is 48 and the panel 49, the last.
    Frame f;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 8; ++column)
            f.shapes.push_back({Shape::Kind::Rounded, {6.0f + column * 14, 4.0f + row * 14, 12, 12}, {0.3f, 0.5f, 0.8f, 1}});
    f.shapes.push_back({Shape::Kind::Rect, {0, 0, Width, Height}, {0, 0, 0, 0.3f}}); // the veil
    f.shapes.push_back({Shape::Kind::Rounded, {20, 20, 80, 50}, {1, 1, 1, panelAlpha}});
    return f;
}

} // namespace

TEST(DamageRegion, DamageIsWhereTheTwoFramesDifferInWholePixels)
{
    auto fill = [](Rect rect, Color color) {
        DrawCommand c;
        c.kind = DrawCommand::Kind::FillRect;
        // No recorder fills these commands in, so bounds must be set together with rect, here and
        // wherever a test moves one.
        c.rect = c.bounds = rect;
        c.color = color;
        return c;
    };
    DisplayList a;
    a.commands = {fill({0, 0, 100, 80}, Color::White), fill({10, 10, 20, 20}, Color::Black), fill({50, 50, 10, 10}, Color::Black)};
    EXPECT_TRUE(FindDamage(a, a, Screen).empty());

    DisplayList recoloured = a;
    recoloured.commands[1].color = {1, 0, 0, 1};
    EXPECT_EQ(FindDamage(a, recoloured, Screen), (std::vector<Rect> {{10, 10, 20, 20}}));

    DisplayList moved = a;
    // The new place spans 70.5 to 80.5 and is widened outwards to whole pixels, 70 to 81, hence
    // the width of 11 below.
    moved.commands[2].rect = moved.commands[2].bounds = {70.5f, 50, 10, 10};
    auto damage = FindDamage(a, moved, Screen);
    // Sorted by x, so the check does not depend on the order in which the rectangles are returned.
    std::sort(damage.begin(), damage.end(), [](const Rect& l, const Rect& r) { return l.x < r.x; });
    EXPECT_EQ(damage, (std::vector<Rect> {{50, 50, 10, 10}, {70, 50, 11, 10}})) << "the old and the new place apart";

    DisplayList shorter = a;
    shorter.commands.pop_back();
    EXPECT_EQ(FindDamage(a, shorter, Screen), (std::vector<Rect> {{50, 50, 10, 10}}));
    DisplayList longer = a;
    // The insertion shifts the two black fills after it by one index. They must add no damage, so
    // commands cannot simply be compared index by index.
    longer.commands.insert(longer.commands.begin() + 1, fill({0, 70, 5, 5}, Color::Black));
    EXPECT_EQ(FindDamage(a, longer, Screen), (std::vector<Rect> {{0, 70, 5, 5}}));
}

// A renderer may round a stretched copy's rows otherwise under a clip than drawn whole, so
// what the frame draws stretched is redrawn whole or not at all; what is copied at its own
// size may be cut.
TEST(DamageRegion, TextDrawnAtAScaleIsRedrawnWholeWhereAChangeReachesIt)
{
    for (float scale : {0.75f, 1.0f}) {
        SCOPED_TRACE(scale);
        DrawCommand words;
        words.kind = DrawCommand::Kind::Text;
        words.text = "camel - goldfish";
        words.a = scale;
        words.bounds = {10, 40, 90, 20};
        DrawCommand spark;
        spark.kind = DrawCommand::Kind::FillRect;
        spark.rect = spark.bounds = {50, 50, 4, 4};
        DisplayList before;
        before.commands = {words, spark};
        DisplayList after = before;
        // The spark goes from 50..54 by 50..54 to 52..56 by 53..57. The two places overlap and
        // must come back as one rectangle holding both, at least {50, 50, 6, 7}.
        after.commands[1].rect = after.commands[1].bounds = {52, 53, 4, 4};
        auto damage = FindDamage(before, after, Screen);
        ASSERT_EQ(damage.size(), 1u);
        // At 0.75 the damage must grow from the spark to the whole text, 10..100 by 40..60. At 1
        // it must not, or small changes over plain text would redraw all of it.
        EXPECT_EQ(Inside(words.bounds, damage), scale != 1);
        EXPECT_TRUE(Inside({50, 50, 6, 7}, damage));
    }
}

TEST(DamageRegion, TwoSparksApartDamageOnlyTheirOwnPlaces)
{
    Frame before = Board();
    // Put in at index 10, this spark is painted below the later cells, the veil and the panel; the
    // other is added last and lies on top of everything. Both depths have to be found.
    before.shapes.insert(before.shapes.begin() + 10, Spark({8, 84}, {1, 0.2f, 0.2f, 1}));
    before.shapes.push_back(Spark({110, 8}, {1, 0.8f, 0.1f, 0.8f}));
    // Each call records a new list, so the two must be matched by content, not by identity.
    EXPECT_TRUE(FindDamage(before.Record(), before.Record(), Screen).empty()) << "the same frame twice";

    Frame after = before;
    after.shapes[10].rect.x += 3;
    after.shapes.back().rect.y += 2;
    std::vector<Rect> damage;
    EXPECT_EQ(Repaired(before.Record(), after.Record(), &damage), Whole(after.Record()));
    ASSERT_EQ(damage.size(), 2u) << "one rectangle per spark, not one spanning the screen";
    // The limit is 324 pixels. The old and new places take 7 * 4 and 4 * 6, 52 together, which
    // leaves room for a margin, while one rectangle spanning both sparks would take 106 * 80 =
    // 8480.
    EXPECT_LT(Area(damage), 0.03f * Width * Height);
    for (const auto* frame : {&before, &after}) {
        EXPECT_TRUE(Inside(frame->shapes[10].rect, damage));
        EXPECT_TRUE(Inside(frame->shapes.back().rect, damage));
    }
}

TEST(DamageRegion, AChangeUnderAnOpaquePanelIsHiddenButNotUnderATranslucentOne)
{
    for (float alpha : {1.0f, 0.9f}) {
        SCOPED_TRACE(alpha);
        Frame before = Board(alpha);
        Frame after = before;
        after.shapes[19].color = {0.9f, 0.4f, 0.1f, 1}; // a cell in the middle of the board, under the panel
        auto damage = FindDamage(before.Record(), after.Record(), Screen);
        EXPECT_EQ(damage.empty(), alpha == 1);
        // With an opaque panel the damage is empty and nothing is redrawn, so equal pixels prove
        // that the recoloured cell really was hidden.
        EXPECT_EQ(Repaired(before.Record(), after.Record()), Whole(after.Record()));

        after.shapes[0].color = {0.9f, 0.4f, 0.1f, 1}; // a corner cell, beside the panel
        EXPECT_TRUE(Inside(after.shapes[0].rect, FindDamage(before.Record(), after.Record(), Screen)));
    }

    // Under the panel's rectangle but outside its rounded corner, a change shows.
    Frame cornered = Board();
    // The spot covers one pixel, centred at {21.5, 21.5}. The corner's circle is centred at {29,
    // 29}, so the pixel is 7.5 away both ways, and 112.5 is more than 9 * 9 = 81. Put in before
    // the last two shapes, it lies under the translucent veil and the panel, at size() - 3.
    cornered.shapes.insert(cornered.shapes.end() - 2, {Shape::Kind::Rect, {21.5f, 21.5f, 1, 1}, {0.3f, 0.5f, 0.8f, 1}});
    Frame recoloured = cornered;
    recoloured.shapes[recoloured.shapes.size() - 3].color = {0.9f, 0.4f, 0.1f, 1};
    EXPECT_FALSE(FindDamage(cornered.Record(), recoloured.Record(), Screen).empty());
    EXPECT_EQ(Repaired(cornered.Record(), recoloured.Record()), Whole(recoloured.Record()));

    // The panel going away shows the changed board again.
    Frame before = Board();
    Frame after = before;
    after.shapes[19].color = {0.9f, 0.4f, 0.1f, 1};
    // Recolouring the cell alone would give no damage here; with the panel gone the repair must
    // show its new colour too.
    after.shapes.pop_back();
    EXPECT_EQ(Repaired(before.Record(), after.Record()), Whole(after.Record()));
}

TEST(DamageRegion, ManyScatteredChangesAreGatheredIntoFewRectangles)
{
    Frame before = Board(0.5f);
    // A fixed seed makes a failure repeat. The standard fixes the engine's numbers but not the
    // distributions', so another library may draw other places.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(0, Width - 4), y(0, Height - 4);
    for (int i = 0; i < 150; ++i) before.shapes.push_back(Spark({x(random), y(random)}, {1, 0.5f, 0.2f, 0.7f}));
    Frame after = before;
    // The sparks were added last, so they are the final 150 shapes. All of them move, which makes
    // far more changes than there may be rectangles.
    for (size_t i = after.shapes.size() - 150; i < after.shapes.size(); ++i) after.shapes[i].rect.x += 1.5f;
    std::vector<Rect> damage;
    EXPECT_EQ(Repaired(before.Record(), after.Record(), &damage), Whole(after.Record()));
    EXPECT_LE(damage.size(), MostDamageRects);
    for (size_t i = after.shapes.size() - 150; i < after.shapes.size(); ++i)
        EXPECT_TRUE(Inside(after.shapes[i].rect, damage)) << "spark " << i << " lies whole in one rectangle";
}

// Random screens and random edits: moving, recolouring, fading, adding, removing and
// reordering shapes, moving clips and shapes between clips, and a panel coming and going.
// Drawing only the damage over the old frame must always give the new frame.
TEST(DamageRegion, DrawingOnlyTheDamageAlwaysGivesTheNewFrame)
{
    std::mt19937 random(20240611);
    auto uniform = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    // n must be at least 1, as n - 1 would wrap at 0. A trial starts with 30 or 31 shapes and
    // removes at most four, so the list never runs empty.
    auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
    // About six in ten colours are opaque, so that shapes often hide others, and the rest let what
    // is below show through.
    auto colour = [&] { return Color {uniform(0, 1), uniform(0, 1), uniform(0, 1), uniform(0, 1) < 0.6f ? 1 : uniform(0.2f, 0.9f)}; };
    auto shape = [&](int clips) {
        Shape s;
        s.kind = static_cast<Shape::Kind>(pick(3));
        float w = uniform(2, 50), h = s.kind == Shape::Kind::Circle ? w : uniform(2, 40);
        // Places start at -10 and run up to the far edges, so some shapes hang over the screen's
        // border.
        s.rect = {uniform(-10, Width), uniform(-10, Height), w, h};
        s.color = colour();
        s.clip = uniform(0, 1) < 0.3f ? static_cast<int>(pick(static_cast<size_t>(clips))) : -1;
        return s;
    };
    for (int trial = 0; trial < 400; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        Frame before;
        // The clips overlap in 40..60 by 30..50, so a shape that changes clip may keep some of its
        // pixels and lose others.
        before.clips = {{10, 10, 50, 40}, {40, 30, 70, 50}};
        for (int i = 0; i < 30; ++i) before.shapes.push_back(shape(2));
        // Every third trial gets an opaque panel above the first 20 shapes and below the other
        // ten, so edits fall both under and over it.
        if (trial % 3 == 0) before.shapes.insert(before.shapes.begin() + 20, {Shape::Kind::Rounded, {15, 12, 90, 60}, {1, 1, 1, 1}});
        Frame after = before;
        for (int edits = 1 + static_cast<int>(pick(4)); edits > 0; --edits) {
            auto& shapes = after.shapes;
            // This refers into the vector, which cases 3 and 4 grow or shrink. They pick their own
            // index and leave `s` alone, and the next pass binds it anew.
            Shape& s = shapes[pick(shapes.size())];
            switch (pick(8)) {
            case 0: s.rect.x += uniform(-6, 6), s.rect.y += uniform(-6, 6); break;
            case 1: s.color = colour(); break;
            case 2: s.color.a = uniform(0.1f, 1); break;
            case 3: shapes.insert(shapes.begin() + static_cast<long>(pick(shapes.size())), shape(2)); break;
            case 4: shapes.erase(shapes.begin() + static_cast<long>(pick(shapes.size()))); break;
            case 5: {
                // Picked from one less than the size, so that i + 1 is still a shape.
                size_t i = pick(shapes.size() - 1);
                std::swap(shapes[i], shapes[i + 1]);
                break;
            }
            case 6: after.clips[pick(2)].x += uniform(-8, 8); break;
            case 7: s.clip = s.clip >= 0 ? -1 : static_cast<int>(pick(2)); break;
            }
        }
        const DisplayList a = before.Record(), b = after.Record();
        ASSERT_EQ(Repaired(a, b), Whole(b));
        // The same pair the other way round turns each added shape into a removed one and each
        // shown shape into a hidden one.
        ASSERT_EQ(Repaired(b, a), Whole(a)) << "and back";
    }
}
