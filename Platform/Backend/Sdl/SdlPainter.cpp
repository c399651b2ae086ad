#include "Platform/Backend/Sdl/SdlPainter.h"

#include "Platform/Log/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

namespace Platform::Sdl {

namespace {

constexpr size_t TextCacheSoftLimit = 768;
constexpr uint64_t TextKeepFrames = 300;
constexpr size_t SpriteCacheSoftLimit = 256;
constexpr size_t ShapeCacheLimit = 512;

Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Uint32 Rgb(Color c) { return (Uint32(Channel(c.r)) << 16) | (Uint32(Channel(c.g)) << 8) | Channel(c.b); }
Uint32 Argb(Color c) { return (Uint32(Channel(c.a)) << 24) | Rgb(c); }

// A pixel of colour `argb` (its own alpha) covered by `coverage` (0..1).
Uint32 Covered(Uint32 argb, float coverage)
{
    auto a = static_cast<Uint32>(std::lround(coverage * static_cast<float>(argb >> 24)));
    return (a << 24) | (argb & 0x00FFFFFF);
}

float Smoothstep(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Signed distance from p to a rounded rectangle centred at the origin with half size `half`.
float RoundedRectDistance(float px, float py, float halfW, float halfH, float radius)
{
    float qx = std::fabs(px) - (halfW - radius);
    float qy = std::fabs(py) - (halfH - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - radius;
}

SDL_Surface* NewSurface(int width, int height)
{
    return SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
}

// Multiplies the alpha of an ARGB8888 surface by the coverage of a rounded rectangle.
void RoundCorners(SDL_Surface* surface, int radius)
{
    if (radius <= 0) return;
    SDL_LockSurface(surface);
    const int w = surface->w, h = surface->h;
    radius = std::min({radius, w / 2, h / 2});
    for (int y = 0; y < h; ++y) {
        bool inCornerRows = y < radius || y >= h - radius;
        if (!inCornerRows) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < w; ++x) {
            if (x >= radius && x < w - radius) continue;
            float d = RoundedRectDistance(x + 0.5f - w / 2.0f, y + 0.5f - h / 2.0f, w / 2.0f, h / 2.0f,
                                          static_cast<float>(radius));
            float coverage = std::clamp(0.5f - d, 0.0f, 1.0f);
            Uint32 p = row[x];
            auto a = static_cast<Uint32>(std::lround(((p >> 24) & 0xFF) * coverage));
            row[x] = (p & 0x00FFFFFF) | (a << 24);
        }
    }
    SDL_UnlockSurface(surface);
}

SDL_FRect ToFRect(const UI::Rect& r) { return {r.x, r.y, r.width, r.height}; }

bool IsOpaque(SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x)
            if ((row[x] >> 24) != 0xFF) {
                opaque = false;
                break;
            }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, Fonts::Impl& fonts, std::filesystem::path contentFolder)
    : renderer(renderer), fonts(fonts), contentFolder(std::move(contentFolder))
{
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter()
{
    for (auto& [r, t] : circles) SDL_DestroyTexture(t);
    for (auto& [k, t] : shadows) SDL_DestroyTexture(t.first);
    for (auto& [k, t] : texts)
        if (t.texture) SDL_DestroyTexture(t.texture);
    for (auto& [k, t] : sprites)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

void SdlPainter::SetColor(Color color)
{
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawBlendMode(renderer, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
}

void SdlPainter::Modulate(SDL_Texture* texture, Color color)
{
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

void SdlPainter::Opacity(SDL_Texture* texture, Color color)
{
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

void SdlPainter::Clear(Color color)
{
    SDL_RenderSetClipRect(renderer, nullptr);
    SetColor(color.WithAlpha(1));
    SDL_RenderClear(renderer);
    ApplyClip();
}

void SdlPainter::FillRect(const UI::Rect& rect, Color color)
{
    if (color.a <= 0 || rect.IsEmpty()) return;
    SetColor(color);
    // Whole pixels, so neighbouring rectangles meet without a seam.
    SDL_Rect r{static_cast<int>(std::lround(rect.x)), static_cast<int>(std::lround(rect.y)), 0, 0};
    r.w = static_cast<int>(std::lround(rect.XMax())) - r.x;
    r.h = static_cast<int>(std::lround(rect.YMax())) - r.y;
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer, &r);
}

SDL_Texture* SdlPainter::Circle(int radius, Uint32 argb)
{
    uint64_t key = (static_cast<uint64_t>(radius) << 32) | argb;
    auto it = circles.find(key);
    if (it != circles.end()) return it->second;
    if (circles.size() >= ShapeCacheLimit) {
        for (auto& [k, t] : circles) SDL_DestroyTexture(t);
        circles.clear();
    }
    int size = radius * 2;
    SDL_Surface* surface = NewSurface(size, size);
    SDL_Texture* texture = nullptr;
    if (surface) {
        SDL_LockSurface(surface);
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < size; ++x) {
                float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius) - static_cast<float>(radius);
                row[x] = Covered(argb, std::clamp(0.5f - d, 0.0f, 1.0f));
            }
        }
        SDL_UnlockSurface(surface);
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    circles.emplace(key, texture);
    return texture;
}

void SdlPainter::FillRoundedRect(const UI::Rect& rect, float radius, Color color)
{
    if (color.a <= 0 || rect.IsEmpty()) return;
    int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    int x1 = static_cast<int>(std::lround(rect.XMax())), y1 = static_cast<int>(std::lround(rect.YMax()));
    int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return;
    int r = std::min({static_cast<int>(std::lround(radius)), w / 2, h / 2});
    SDL_Texture* circle = r >= 1 ? Circle(r, Argb(color)) : nullptr;
    if (!circle) {
        FillRect(rect, color);
        return;
    }
    SDL_Rect src[4] = {{0, 0, r, r}, {r, 0, r, r}, {0, r, r, r}, {r, r, r, r}};
    SDL_Rect dst[4] = {{x0, y0, r, r}, {x1 - r, y0, r, r}, {x0, y1 - r, r, r}, {x1 - r, y1 - r, r, r}};
    for (int i = 0; i < 4; ++i) SDL_RenderCopy(renderer, circle, &src[i], &dst[i]);
    SetColor(color);
    SDL_Rect parts[3] = {{x0 + r, y0, w - 2 * r, h}, {x0, y0 + r, r, h - 2 * r}, {x1 - r, y0 + r, r, h - 2 * r}};
    for (const auto& p : parts)
        if (p.w > 0 && p.h > 0) SDL_RenderFillRect(renderer, &p);
}

SDL_Texture* SdlPainter::Shadow(int radius, int blur, Uint32 argb, int& size)
{
    uint64_t key = (static_cast<uint64_t>(radius & 0xFFFF) << 48) | (static_cast<uint64_t>(blur & 0xFFFF) << 32) | argb;
    auto it = shadows.find(key);
    if (it != shadows.end()) {
        size = it->second.second;
        return it->second.first;
    }
    // The shadow of a (2r+1)-pixel square with corner radius r, spread by the blur on every
    // side: its corners are the corners of any such shadow and its middle row and column are
    // constant, so it stretches to any size as a nine-slice.
    int corner = radius + blur;
    size = corner * 2 + 1;
    SDL_Surface* surface = NewSurface(size, size);
    SDL_Texture* texture = nullptr;
    if (surface) {
        SDL_LockSurface(surface);
        float half = radius + 0.5f;
        for (int y = 0; y < size; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < size; ++x) {
                float d = RoundedRectDistance(x + 0.5f - size / 2.0f, y + 0.5f - size / 2.0f, half, half,
                                              static_cast<float>(radius));
                float a = 1 - Smoothstep(-blur * 0.5f, static_cast<float>(blur), d);
                row[x] = Covered(argb, a * a);
            }
        }
        SDL_UnlockSurface(surface);
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        SDL_FreeSurface(surface);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            // Its slices are stretched along rows and columns that are all alike: nearest is exact.
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        }
    }
    shadows.emplace(key, std::make_pair(texture, size));
    return texture;
}

void SdlPainter::NineSlice(SDL_Texture* texture, int tw, int th, const UI::Edges& s, const SDL_FRect& d,
                           const UI::Edges& db, bool skipMiddle)
{
    float sx[4] = {0, s.left, tw - s.right, static_cast<float>(tw)};
    float sy[4] = {0, s.top, th - s.bottom, static_cast<float>(th)};
    float left = db.left, right = db.right, top = db.top, bottom = db.bottom;
    // Borders wider than the rectangle shrink together.
    if (left + right > d.w && left + right > 0) {
        float k = d.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > d.h && top + bottom > 0) {
        float k = d.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    float dx[4] = {d.x, d.x + left, d.x + d.w - right, d.x + d.w};
    float dy[4] = {d.y, d.y + top, d.y + d.h - bottom, d.y + d.h};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (skipMiddle && i == 1 && j == 1) continue;
            SDL_Rect src{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                         static_cast<int>(sy[j + 1] - sy[j])};
            int x0 = static_cast<int>(std::lround(dx[i])), x1 = static_cast<int>(std::lround(dx[i + 1]));
            int y0 = static_cast<int>(std::lround(dy[j])), y1 = static_cast<int>(std::lround(dy[j + 1]));
            SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer, texture, &src, &dst);
        }
}

void SdlPainter::FillShadow(const UI::Rect& rect, float radius, float blur, Color color, float hiddenInset)
{
    if (color.a <= 0 || rect.IsEmpty()) return;
    int b = std::max(1, static_cast<int>(std::lround(blur)));
    int r = std::min({static_cast<int>(std::lround(radius)), static_cast<int>(rect.width / 2),
                      static_cast<int>(rect.height / 2)});
    r = std::max(0, r);
    int size = 0;
    if (shadows.size() >= ShapeCacheLimit) {
        for (auto& [k, t] : shadows) SDL_DestroyTexture(t.first);
        shadows.clear();
    }
    SDL_Texture* texture = Shadow(r, b, Argb(color), size);
    if (!texture) return;
    int corner = r + b;
    SDL_FRect dest{rect.x - b, rect.y - b, rect.width + 2 * b, rect.height + 2 * b};
    float c = static_cast<float>(corner);
    if (hiddenInset < 0 || hiddenInset > r) {
        NineSlice(texture, size, size, {c, c, c, c}, dest, {c, c, c, c});
        return;
    }
    // Of the edges only the outer band that can show beside the shape is drawn, and no middle.
    b += static_cast<int>(std::ceil(hiddenInset));
    int x0 = static_cast<int>(std::lround(dest.x)), y0 = static_cast<int>(std::lround(dest.y));
    int x1 = static_cast<int>(std::lround(dest.x + dest.w)), y1 = static_cast<int>(std::lround(dest.y + dest.h));
    auto copy = [&](SDL_Rect src, SDL_Rect dst) {
        if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) SDL_RenderCopy(renderer, texture, &src, &dst);
    };
    copy({0, 0, corner, corner}, {x0, y0, corner, corner});
    copy({size - corner, 0, corner, corner}, {x1 - corner, y0, corner, corner});
    copy({0, size - corner, corner, corner}, {x0, y1 - corner, corner, corner});
    copy({size - corner, size - corner, corner, corner}, {x1 - corner, y1 - corner, corner, corner});
    copy({corner, 0, 1, b}, {x0 + corner, y0, x1 - x0 - 2 * corner, b});
    copy({corner, size - b, 1, b}, {x0 + corner, y1 - b, x1 - x0 - 2 * corner, b});
    copy({0, corner, b, 1}, {x0, y0 + corner, b, y1 - y0 - 2 * corner});
    copy({size - b, corner, b, 1}, {x1 - b, y0 + corner, b, y1 - y0 - 2 * corner});
}

void SdlPainter::FillCircle(Vec2 center, float radius, Color color)
{
    if (color.a <= 0 || radius <= 0) return;
    int r = std::max(1, static_cast<int>(std::ceil(radius)));
    // Circles come in many sizes and fading colours (particles): one white circle per radius,
    // modulated.
    SDL_Texture* circle = Circle(std::min(r, 256), 0xFFFFFFFF);
    if (!circle) return;
    Modulate(circle, color);
    SDL_FRect dst{center.x - radius, center.y - radius, radius * 2, radius * 2};
    SDL_RenderCopyF(renderer, circle, nullptr, &dst);
}

SDL_Surface* SdlPainter::LoadSurface(const UI::Sprite& sprite, int width, int height)
{
    std::filesystem::path file = contentFolder / sprite.Path();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("Pictures: cannot read " + file.string());
        return nullptr;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = nullptr;
    bool svg = file.extension() == ".svg";
    if (svg && width > 0 && height > 0)
        loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    else
        loaded = IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    if (!loaded) {
        Log::Error("Pictures: cannot load " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) return nullptr;
    if (width > 0 && height > 0 && (converted->w != width || converted->h != height)) {
        SDL_Surface* scaled = NewSurface(width, height);
        if (scaled) {
            SDL_SetSurfaceBlendMode(converted, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(converted, nullptr, scaled, nullptr);
            SDL_FreeSurface(converted);
            converted = scaled;
        }
    }
    return converted;
}

SdlPainter::CachedTexture* SdlPainter::SpriteTexture(const UI::Sprite& sprite, int width, int height, int radius)
{
    std::string key = sprite.Path() + "|" + std::to_string(width) + "x" + std::to_string(height) + "r" + std::to_string(radius);
    auto it = sprites.find(key);
    if (it != sprites.end()) {
        it->second.lastUsed = frame;
        return it->second.texture ? &it->second : nullptr;
    }
    if (failedSprites.contains(sprite.Path())) return nullptr;
    if (sprites.size() >= SpriteCacheSoftLimit) {
        for (auto i = sprites.begin(); i != sprites.end();) {
            if (i->second.lastUsed + TextKeepFrames < frame) {
                if (i->second.texture) SDL_DestroyTexture(i->second.texture);
                i = sprites.erase(i);
            } else {
                ++i;
            }
        }
    }
    CachedTexture entry;
    entry.lastUsed = frame;
    if (SDL_Surface* surface = LoadSurface(sprite, width, height)) {
        entry.opaqueBody = IsOpaque(surface);
        entry.radius = std::min({radius, surface->w / 2, surface->h / 2});
        RoundCorners(surface, radius);
        entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
        if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    } else {
        failedSprites.insert(sprite.Path());
        return nullptr;
    }
    auto [pos, inserted] = sprites.emplace(std::move(key), entry);
    return pos->second.texture ? &pos->second : nullptr;
}

void SdlPainter::DrawSprite(const UI::Sprite& sprite, const UI::Rect& rect, Color tint, float radius)
{
    if (tint.a <= 0 || rect.IsEmpty()) return;
    int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    int w = static_cast<int>(std::lround(rect.XMax())) - x0, h = static_cast<int>(std::lround(rect.YMax())) - y0;
    if (w <= 0 || h <= 0) return;
    int r = std::max(0, static_cast<int>(std::lround(radius)));
    // A picture is rendered at the size it is shown, so an SVG stays sharp and the copy needs
    // no scaling.
    CachedTexture* texture = SpriteTexture(sprite, w, h, r);
    if (!texture) return;
    Modulate(texture->texture, tint);
    SDL_Texture* t = texture->texture;
    if (!texture->opaqueBody || tint.a < 1 || texture->width != w || texture->height != h) {
        SDL_Rect dst{x0, y0, w, h};
        SDL_RenderCopy(renderer, t, nullptr, &dst);
        return;
    }
    // Blending costs far more than copying in the software renderer: only the four rounded
    // corners are blended.
    int c = texture->radius;
    auto copy = [&](int sx, int sy, int sw, int sh, SDL_BlendMode mode) {
        if (sw <= 0 || sh <= 0) return;
        SDL_SetTextureBlendMode(t, mode);
        SDL_Rect src{sx, sy, sw, sh};
        SDL_Rect dst{x0 + sx, y0 + sy, sw, sh};
        SDL_RenderCopy(renderer, t, &src, &dst);
    };
    copy(0, c, w, h - 2 * c, SDL_BLENDMODE_NONE);
    copy(c, 0, w - 2 * c, c, SDL_BLENDMODE_NONE);
    copy(c, h - c, w - 2 * c, c, SDL_BLENDMODE_NONE);
    for (int corner = 0; corner < 4; ++corner)
        copy(corner % 2 ? w - c : 0, corner / 2 ? h - c : 0, c, c, SDL_BLENDMODE_BLEND);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

void SdlPainter::DrawSlicedSprite(const UI::Sprite& sprite, const UI::Rect& rect, const UI::Edges& border, Color tint)
{
    if (tint.a <= 0 || rect.IsEmpty()) return;
    CachedTexture* texture = SpriteTexture(sprite, 0, 0, 0);
    if (!texture) return;
    Modulate(texture->texture, tint);
    NineSlice(texture->texture, texture->width, texture->height, sprite.Border(), ToFRect(rect), border);
}

SdlPainter::CachedTexture* SdlPainter::TextTexture(const Text::FontKey& font, std::string_view text, Uint32 rgb)
{
    std::string key;
    uint32_t packed = Fonts::Impl::Pack(font);
    key.append(reinterpret_cast<const char*>(&packed), sizeof packed);
    key.append(reinterpret_cast<const char*>(&rgb), sizeof rgb);
    key.append(text);
    auto it = texts.find(key);
    if (it == texts.end()) {
        if (texts.size() >= TextCacheSoftLimit) {
            for (auto i = texts.begin(); i != texts.end();) {
                if (i->second.lastUsed + TextKeepFrames < frame) {
                    if (i->second.texture) SDL_DestroyTexture(i->second.texture);
                    i = texts.erase(i);
                } else {
                    ++i;
                }
            }
        }
        CachedTexture entry;
        if (TTF_Font* ttf = fonts.Get(font)) {
            fonts.PrepareRun(ttf, font, text);
            std::string zeroTerminated(text);
            SDL_Color ink{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
            if (SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, zeroTerminated.c_str(), ink)) {
                entry.texture = SDL_CreateTextureFromSurface(renderer, surface);
                entry.width = surface->w;
                entry.height = surface->h;
                SDL_FreeSurface(surface);
                if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            }
            entry.ascent = TTF_FontAscent(ttf);
        }
        it = texts.emplace(std::move(key), entry).first;
    }
    it->second.lastUsed = frame;
    return &it->second;
}

UI::Rect SdlPainter::TextRunBounds(const Text::FontKey& font, std::string_view text, Vec2 origin, float scale)
{
    if (text.empty()) return {};
    // The rendering is as wide as the shaped run and as tall as the font.
    TTF_Font* ttf = fonts.Get(font);
    if (!ttf) return {};
    float width = fonts.MeasureRun(font, text);
    float ascent = static_cast<float>(TTF_FontAscent(ttf));
    float height = static_cast<float>(TTF_FontHeight(ttf));
    return {origin.x, origin.y - ascent * scale, width * scale, height * scale};
}

void SdlPainter::DrawTextRun(const Text::FontKey& font, std::string_view text, Vec2 origin, Color color, float scale)
{
    if (text.empty() || color.a <= 0 || scale <= 0) return;
    CachedTexture& entry = *TextTexture(font, text, Rgb(color));
    if (!entry.texture) return;
    Opacity(entry.texture, color);
    if (scale == 1) {
        SDL_Rect dst{static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)) - entry.ascent,
                     entry.width, entry.height};
        SDL_RenderCopy(renderer, entry.texture, nullptr, &dst);
    } else {
        SDL_FRect dst{origin.x, origin.y - entry.ascent * scale, entry.width * scale, entry.height * scale};
        SDL_RenderCopyF(renderer, entry.texture, nullptr, &dst);
    }
}

void SdlPainter::DrawLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor)
{
    float dx = to.x - from.x, dy = to.y - from.y;
    float length = std::hypot(dx, dy);
    float half = width / 2;
    if (half <= 0) return;
    if (length > 1e-4f) {
        float nx = -dy / length * half, ny = dx / length * half;
        SDL_Color a = ToSdl(fromColor), b = ToSdl(toColor);
        SDL_Vertex v[4] = {
            {{from.x + nx, from.y + ny}, a, {0, 0}},
            {{from.x - nx, from.y - ny}, a, {0, 0}},
            {{to.x + nx, to.y + ny}, b, {0, 0}},
            {{to.x - nx, to.y - ny}, b, {0, 0}},
        };
        int indices[6] = {0, 1, 2, 2, 1, 3};
        SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
    }
    // Round ends.
    FillCircle(from, half, fromColor);
    FillCircle(to, half, toColor);
}

void SdlPainter::ApplyClip()
{
    if (clips.empty())
        SDL_RenderSetClipRect(renderer, nullptr);
    else
        SDL_RenderSetClipRect(renderer, &clips.back());
}

void SdlPainter::PushClip(const UI::Rect& rect)
{
    int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    int x1 = static_cast<int>(std::lround(rect.XMax())), y1 = static_cast<int>(std::lround(rect.YMax()));
    SDL_Rect r{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    if (!clips.empty()) {
        SDL_Rect out;
        if (!SDL_IntersectRect(&clips.back(), &r, &out)) out = {clips.back().x, clips.back().y, 0, 0};
        r = out;
    }
    clips.push_back(r);
    ApplyClip();
}

void SdlPainter::PopClip()
{
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
}

void SdlPainter::EndFrame()
{
    ++frame;
    if (!clips.empty()) {
        clips.clear();
        ApplyClip();
    }
}

} // namespace Platform::Sdl
