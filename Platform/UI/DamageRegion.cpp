#include "Platform/UI/DamageRegion.h"

#include "Platform/UI/DisplayList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>

namespace Platform::UI {

namespace {

constexpr float FirstGap = 8; // pixels
constexpr float OccluderShare = 1.0f / 64; // of the screen: smaller opaque fills hide nothing here

using Kind = DrawCommand::Kind;

bool Draws(const DrawCommand& c) { return c.kind != Kind::PushClip && c.kind != Kind::PopClip; }

// Drawn by copying a picture at another size (text at a scale, circles, lines, sliced pictures):
// cut by a clip, a renderer may round the copy's rows and columns otherwise than when it draws
// the whole, so such a command is drawn whole or not at all.
bool Stretched(const DrawCommand& c)
{
    switch (c.kind) {
    case Kind::Text: return c.a != 1;
    case Kind::FillCircle:
    case Kind::Line:
    case Kind::SlicedSprite: return true;
    default: return false;
    }
}

// The clip every command of the list draws under (a clear ignores them).
std::vector<Rect> ClipsOf(const std::vector<DrawCommand>& commands)
{
    std::vector<Rect> clips(commands.size(), NoClip);
    std::vector<Rect> stack;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.kind == Kind::PushClip) {
            stack.push_back((stack.empty() ? NoClip : stack.back()).Intersect(c.rect));
        } else if (c.kind == Kind::PopClip) {
            if (!stack.empty()) stack.pop_back();
        } else if (c.kind != Kind::Clear && !stack.empty()) {
            clips[i] = stack.back();
        }
    }
    return clips;
}

struct Hasher {
    uint64_t value = 1469598103934665603ull;
    void Add(uint64_t v) { value = (value ^ v) * 1099511628211ull; }
    void Add(float f) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
    void Add(const Rect& r)
    {
        Add(r.x);
        Add(r.y);
        Add(r.width);
        Add(r.height);
    }
    void Add(const Color& c)
    {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }
};

// Equal commands under equal clips hash alike; what else differs is left to the comparison.
uint64_t HashOf(const DrawCommand& c, const Rect& clip)
{
    Hasher h;
    h.Add(static_cast<uint64_t>(c.kind));
    h.Add(c.bounds);
    h.Add(c.color);
    h.Add(c.a);
    h.Add(clip);
    h.Add(static_cast<uint64_t>(std::hash<std::string_view> {}(c.text)));
    return h.value;
}

// A large opaque fill and the pixels it surely paints over.
struct Occluder {
    size_t index;
    Rect covered;
};

std::vector<Occluder> OccludersOf(const std::vector<DrawCommand>& commands, const std::vector<Rect>& clips, Vec2 screen)
{
    std::vector<Occluder> found;
    const float least = screen.x * screen.y * OccluderShare;
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        if (c.color.a < 1) continue;
        Rect covered;
        // A pixel in from every edge, which the painter may round either way; a rounded
        // rectangle also loses what lies outside its corners' arcs.
        float inset = 1;
        if (c.kind == Kind::FillRoundedRect)
            inset += std::ceil(0.3f * std::clamp(c.a, 0.0f, std::min(c.rect.width, c.rect.height) / 2));
        else if (c.kind != Kind::FillRect)
            continue;
        covered = {c.rect.x + inset, c.rect.y + inset, c.rect.width - 2 * inset, c.rect.height - 2 * inset};
        covered = covered.Intersect(clips[i]);
        if (covered.width * covered.height >= least) found.push_back({i, covered});
    }
    return found;
}

bool Hidden(const Rect& area, size_t index, const std::vector<Occluder>& occluders)
{
    for (const auto& o : occluders)
        if (o.index > index && o.covered.Covers(area)) return true;
    return false;
}

// Whether the two are closer than `gap` pixels (touching when the gap is 0).
bool Near(const Rect& a, const Rect& b, float gap)
{
    return a.x <= b.XMax() + gap && b.x <= a.XMax() + gap && a.y <= b.YMax() + gap && b.y <= a.YMax() + gap;
}

// The areas gathered into rectangles, each the bounds of areas that touch or lie within `gap`
// of one another. An area is never split, so nothing changed is drawn in parts under two
// clips (a renderer's stretched copies may round differently at a clip's edge).
std::vector<Rect> Gathered(const std::vector<Rect>& areas, float gap)
{
    std::vector<Rect> rects;
    for (Rect area : areas) {
        // The area takes in every rectangle it reaches, and grows as it does.
        for (size_t k = 0; k < rects.size();) {
            if (Near(rects[k], area, gap)) {
                area = area.Union(rects[k]);
                rects[k] = rects.back();
                rects.pop_back();
                k = 0;
            } else {
                ++k;
            }
        }
        rects.push_back(area);
    }
    return rects;
}

Rect WholePixels(const Rect& r)
{
    float x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.XMax()) - x0, std::ceil(r.YMax()) - y0};
}

} // namespace

std::vector<Rect> FindDamage(const DisplayList& before, const DisplayList& after, Vec2 screen)
{
    const auto& a = before.commands;
    const auto& b = after.commands;
    const auto clipsA = ClipsOf(a);
    const auto clipsB = ClipsOf(b);
    auto same = [&](size_t i, size_t j) { return clipsA[i] == clipsB[j] && a[i] == b[j]; };

    size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && same(prefix, prefix)) ++prefix;
    if (prefix == a.size() && prefix == b.size()) return {};
    size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix && same(a.size() - 1 - suffix, b.size() - 1 - suffix))
        ++suffix;
    const size_t endA = a.size() - suffix, endB = b.size() - suffix;

    // Between them, each command of `after` is paired with the first equal one of `before`
    // after the last pair, so the pairs keep their order.
    struct Candidates {
        std::vector<size_t> indices;
        size_t cursor = 0;
    };
    std::unordered_map<uint64_t, Candidates> byHash;
    byHash.reserve(endA - prefix);
    for (size_t i = prefix; i < endA; ++i)
        if (Draws(a[i])) byHash[HashOf(a[i], clipsA[i])].indices.push_back(i);
    std::vector<bool> pairedA(a.size(), false), pairedB(b.size(), false);
    size_t least = prefix;
    for (size_t j = prefix; j < endB; ++j) {
        if (!Draws(b[j])) continue;
        auto found = byHash.find(HashOf(b[j], clipsB[j]));
        if (found == byHash.end()) continue;
        auto& candidates = found->second;
        while (candidates.cursor < candidates.indices.size() && candidates.indices[candidates.cursor] < least)
            ++candidates.cursor;
        for (size_t k = candidates.cursor; k < candidates.indices.size(); ++k) {
            size_t i = candidates.indices[k];
            if (!same(i, j)) continue;
            pairedA[i] = pairedB[j] = true;
            least = i + 1;
            candidates.cursor = k + 1;
            break;
        }
    }

    const Rect whole {0, 0, screen.x, screen.y};
    std::vector<Rect> areas;
    auto collect = [&](const std::vector<DrawCommand>& list, const std::vector<Rect>& clips, const std::vector<bool>& paired,
                       size_t end) {
        const auto occluders = OccludersOf(list, clips, screen);
        for (size_t i = prefix; i < end; ++i) {
            if (paired[i] || !Draws(list[i])) continue;
            Rect area = list[i].bounds.Intersect(clips[i]).Intersect(whole);
            if (area.IsEmpty() || Hidden(area, i, occluders)) continue;
            areas.push_back(area);
        }
    };
    collect(a, clipsA, pairedA, endA);
    collect(b, clipsB, pairedB, endB);
    if (areas.empty()) return {};

    for (auto& area : areas) area = WholePixels(area);
    // What the new frame draws stretched and a rectangle would cut is taken in whole.
    std::vector<Rect> stretched;
    for (size_t i = 0; i < b.size(); ++i) {
        if (!Stretched(b[i])) continue;
        Rect area = b[i].bounds.Intersect(clipsB[i]).Intersect(whole);
        if (!area.IsEmpty()) stretched.push_back(WholePixels(area));
    }
    std::vector<Rect> rects;
    while (true) {
        // Apart changes stay apart; too many of them are gathered with ever wider gaps.
        rects = Gathered(areas, 0);
        for (float gap = FirstGap; rects.size() > MostDamageRects; gap *= 2) rects = Gathered(rects, gap);
        const size_t before = areas.size();
        for (const auto& area : stretched) {
            bool cut = false;
            for (const auto& r : rects)
                if (!r.Intersect(area).IsEmpty() && !r.Covers(area)) cut = true;
            if (cut) areas.push_back(area);
        }
        if (areas.size() == before) return rects;
        // The rectangles hold every earlier area: gathering goes on from them.
        areas.erase(areas.begin(), areas.begin() + static_cast<std::ptrdiff_t>(before));
        areas.insert(areas.begin(), rects.begin(), rects.end());
    }
}

} // namespace Platform::UI
