/*
 * Draws interface shapes, pictures and text through an SDL_Renderer. Most of them become textures
 * once, are kept in the cache under a key built from what shaped them, and are copied from there
 * afterwards. Prepare can load a batch of pictures ahead of the draw calls, which otherwise load
 * them one at a time. The software renderer has paths of its own that replace blending and scaling
 * with plain copies where they can. Clips form a stack whose top is the renderer's clip, and
 * EndFrame ends the cache's frame and drops clips still pushed.
 */
#include "Platform/Backend/Sdl/SdlPainter.h"

#include "Platform/Backend/Sdl/PictureLoader.h"
#include "Platform/Backend/Sdl/PixelRect.h"
#include "Platform/Backend/Sdl/ShapeRaster.h"
#include "Platform/Log/Log.h"
#include "Platform/UI/DisplayList.h"

#include <algorithm>
#include <cmath>

namespace Platform::Sdl {

namespace {

// Rows of a fill's texture: a fill copies them as often as it is tall.
constexpr int FillRows = 32;

// Clamped before scaling, so values outside 0..1 cannot wrap around in eight bits: 0.5 gives 128
// and 1.7 gives 255.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

// Leaves alpha out, so text that is only fading keeps the same cache key.
uint32_t Rgb(Color c) { return (uint32_t(Channel(c.r)) << 16) | (uint32_t(Channel(c.g)) << 8) | Channel(c.b); }
uint32_t Argb(Color c) { return (uint32_t(Channel(c.a)) << 24) | Rgb(c); }

// A length rounded up to a multiple of 256, so that edges of similar lengths share a texture.
int RoundUpLength(int length) { return (std::max(length, 1) + 255) / 256 * 256; }

// Multiplies the texture's own colours by the given one. The setting stays on the texture, so it
// has to be made before each use of a shared one.
void Modulate(SDL_Texture* texture, Color color)
{
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
}

// For textures with their colour already in the pixels: the colour modulation is reset to white
// and only alpha is applied.
void Opacity(SDL_Texture* texture, Color color)
{
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

} // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, Fonts::Impl& fonts, std::filesystem::path contentFolder)
    : renderer(renderer), fonts(fonts), contentFolder(std::move(contentFolder))
{
    SDL_RendererInfo info;
    // When the renderer's info cannot be read, it is treated as not being a software one.
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SDL_Texture* SdlPainter::Upload(SDL_Surface& surface, SDL_BlendMode mode)
{
    // The pixels are copied, so the surface may be freed afterwards. The caller owns the texture,
    // which is nullptr when creation fails.
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, &surface);
    if (texture) SDL_SetTextureBlendMode(texture, mode);
    return texture;
}

void SdlPainter::Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& destination)
{
    if (!IsEmpty(source) && !IsEmpty(destination)) SDL_RenderCopy(renderer, texture, &source, &destination);
}

void SdlPainter::Fill(const SDL_Rect& rect, uint32_t argb)
{
    if (IsEmpty(rect) || (argb >> 24) == 0) return;
    bool opaque = (argb >> 24) == 0xFF;
    // A translucent fill is blended exactly by the renderer's own fill.
    if (!software || !opaque) {
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
        SDL_RenderFillRect(renderer, &rect);
        return;
    }
    // What remains is an opaque fill in the software renderer, copied from a strip of solid
    // colour. A fill 300 wide uses a strip of 512, which wider fills of the same colour share up
    // to that length.
    int length = RoundUpLength(rect.w);
    TextureCache::Key key('f');
    key.Add(argb).Add(static_cast<uint32_t>(length));
    CachedTexture* rows = cache.Find(key.Text());
    if (!rows) {
        CachedTexture entry;
        if (SurfacePtr surface = NewSurface(length, FillRows)) {
            SDL_FillRect(surface.get(), nullptr, argb);
            entry.texture.reset(Upload(*surface, SDL_BLENDMODE_NONE));
        }
        // Kept even without a texture, so a failed creation is not repeated for as long as the
        // entry stays cached.
        rows = &cache.Keep(key.Take(), std::move(entry));
    }
    if (!rows->texture) return;
    // The last copy is cut to what is left: a height of 70 takes strips of 32, 32 and 6 rows.
    for (int y = 0; y < rect.h; y += FillRows) {
        int h = std::min(FillRows, rect.h - y);
        Copy(rows->texture.get(), {0, 0, rect.w, h}, {rect.x, rect.y + y, rect.w, h});
    }
}

void SdlPainter::Clear(Color color)
{
    // The clip is lifted because the software path clears through Fill, which obeys it and would
    // leave the rest of the target as it was. ApplyClip brings the clip back afterwards.
    SDL_RenderSetClipRect(renderer, nullptr);
    if (software) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        Fill({0, 0, w, h}, Argb(color.WithAlpha(1)));
    } else {
        SDL_Color c = ToSdl(color.WithAlpha(1));
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer);
    }
    ApplyClip();
}

void SdlPainter::FillRect(const UI::Rect& rect, Color color)
{
    if (color.a <= 0 || rect.IsEmpty()) return;
    Fill(PixelRect(rect), Argb(color));
}

SDL_Texture* SdlPainter::CircleTexture(int radius, uint32_t argb, Tinted tinted)
{
    // Tinted circles have keys of their own because FillCircle changes their modulation. An
    // untinted white circle of the same radius would otherwise be drawn in the last tint.
    TextureCache::Key key(tinted == Tinted::Yes ? 'm' : 'c');
    key.Add(static_cast<uint32_t>(radius)).Add(argb);
    if (CachedTexture* found = cache.Find(key.Text())) return found->texture.get();
    CachedTexture entry;
    if (SurfacePtr surface = Circle(radius, argb)) entry.texture.reset(Upload(*surface, SDL_BLENDMODE_BLEND));
    return cache.Keep(key.Take(), std::move(entry)).texture.get();
}

void SdlPainter::FillRoundedRect(const UI::Rect& rect, float radius, Color color)
{
    if (color.a <= 0 || rect.IsEmpty()) return;
    SDL_Rect box = PixelRect(rect);
    if (IsEmpty(box)) return;
    uint32_t argb = Argb(color);
    // Limited to half of each side so that the corners cannot overlap. A 100 x 40 box with radius
    // 30 gets r = 20.
    int r = std::min({static_cast<int>(std::lround(radius)), box.w / 2, box.h / 2});
    SDL_Texture* circle = r >= 1 ? CircleTexture(r, argb) : nullptr;
    if (!circle) {
        Fill(box, argb);
        return;
    }
    int x1 = box.x + box.w, y1 = box.y + box.h;
    Copy(circle, {0, 0, r, r}, {box.x, box.y, r, r});
    Copy(circle, {r, 0, r, r}, {x1 - r, box.y, r, r});
    Copy(circle, {0, r, r, r}, {box.x, y1 - r, r, r});
    Copy(circle, {r, r, r, r}, {x1 - r, y1 - r, r, r});
    // One full-height column between the corners and a strip at each side. No piece overlaps
    // another, which would show as darker bands in a translucent colour. With r at half the height
    // the strips are empty and Fill skips them.
    Fill({box.x + r, box.y, box.w - 2 * r, box.h}, argb);
    Fill({box.x, box.y + r, r, box.h - 2 * r}, argb);
    Fill({x1 - r, box.y + r, r, box.h - 2 * r}, argb);
}

SdlPainter::ShadowParts SdlPainter::ShadowTextures(int radius, int blur, uint32_t argb, int length)
{
    ShadowParts parts;
    // Only the two edge textures depend on the length. Shadows with the same radius, blur and
    // colour share one corner texture whatever their size.
    length = RoundUpLength(length);
    TextureCache::Key corners('s'), across('a'), down('d');
    for (auto* key : {&corners, &across, &down}) key->Add(static_cast<uint32_t>(radius)).Add(static_cast<uint32_t>(blur)).Add(argb);
    across.Add(static_cast<uint32_t>(length));
    down.Add(static_cast<uint32_t>(length));
    // These pointers are used after the calls to Keep below, so adding an entry must not move the
    // ones already found.
    CachedTexture* square = cache.Find(corners.Text());
    CachedTexture* row = cache.Find(across.Text());
    CachedTexture* column = cache.Find(down.Text());
    if (!square || !row || !column) {
        // Drawn again if even one part is missing, as the edges are made by repeating its middle
        // column and row; parts still cached are left alone.
        SurfacePtr surface = Shadow(radius, blur, argb);
        if (!surface) return parts;
        int middle = surface->w / 2;
        if (!square) {
            CachedTexture entry;
            entry.texture.reset(Upload(*surface, SDL_BLENDMODE_BLEND));
            entry.width = entry.height = surface->w;
            // The colour at the centre, which FillShadow uses to fill the inside of the shadow.
            entry.middle = PixelAt(*surface, middle, middle);
            square = &cache.Keep(corners.Take(), std::move(entry));
        }
        if (!row) {
            CachedTexture entry;
            if (SurfacePtr edge = RepeatColumn(*surface, middle, length)) entry.texture.reset(Upload(*edge, SDL_BLENDMODE_BLEND));
            row = &cache.Keep(across.Take(), std::move(entry));
        }
        if (!column) {
            CachedTexture entry;
            if (SurfacePtr edge = RepeatRow(*surface, middle, length)) entry.texture.reset(Upload(*edge, SDL_BLENDMODE_BLEND));
            column = &cache.Keep(down.Take(), std::move(entry));
        }
    }
    parts.corners = square->texture.get();
    // A cached entry may hold no texture, so the caller has to test all three parts before
    // drawing.
    parts.across = row->texture.get();
    parts.down = column->texture.get();
    parts.size = square->width;
    parts.length = length;
    parts.middle = square->middle;
    return parts;
}

void SdlPainter::FillShadow(const UI::Rect& rect, float radius, float blur, Color color, float hiddenInset)
{
    if (color.a <= 0 || rect.IsEmpty()) return;
    int b = std::max(1, static_cast<int>(std::lround(blur)));
    // Half of each side is the limit, and a negative radius becomes 0 on the next line.
    int r = std::min({static_cast<int>(std::lround(radius)), static_cast<int>(rect.width / 2), static_cast<int>(rect.height / 2)});
    r = std::max(0, r);
    int corner = r + b;
    // The shadow reaches b pixels beyond the rectangle on every side, so a corner piece covers the
    // blur and the radius together.
    SDL_Rect box = PixelRect(rect.x - b, rect.y - b, rect.XMax() + b, rect.YMax() + b);
    int x1 = box.x + box.w, y1 = box.y + box.h;
    // One length serves both directions, so it is taken from the longer side. When that leaves
    // nothing between the corners, it is still rounded up to 256.
    ShadowParts parts = ShadowTextures(r, b, Argb(color), std::max(box.w, box.h) - 2 * corner);
    if (!parts.corners || !parts.across || !parts.down) return;
    int size = parts.size;
    Copy(parts.corners, {0, 0, corner, corner}, {box.x, box.y, corner, corner});
    Copy(parts.corners, {size - corner, 0, corner, corner}, {x1 - corner, box.y, corner, corner});
    Copy(parts.corners, {0, size - corner, corner, corner}, {box.x, y1 - corner, corner, corner});
    Copy(parts.corners, {size - corner, size - corner, corner, corner}, {x1 - corner, y1 - corner, corner, corner});
    // The edges: the outer band that can show beside an opaque shape drawn over the shadow, or
    // the whole depth of the corners and the middle after them.
    bool hidden = hiddenInset >= 0 && hiddenInset <= r;
    int band = hidden ? b + static_cast<int>(std::ceil(hiddenInset)) : corner;
    int across = x1 - box.x - 2 * corner, down = y1 - box.y - 2 * corner;
    Copy(parts.across, {0, 0, across, band}, {box.x + corner, box.y, across, band});
    Copy(parts.across, {0, size - band, across, band}, {box.x + corner, y1 - band, across, band});
    Copy(parts.down, {0, 0, band, down}, {box.x, box.y + corner, band, down});
    Copy(parts.down, {size - band, 0, band, down}, {x1 - band, box.y + corner, band, down});
    // With a hidden inset the middle is left out, because the shape drawn on top covers it.
    if (!hidden) Fill({box.x + corner, box.y + corner, across, down}, parts.middle);
}

void SdlPainter::FillCircle(Vec2 center, float radius, Color color)
{
    if (color.a <= 0 || radius <= 0) return;
    // The software renderer copies a picture at its own size far quicker than at another: there
    // a circle is drawn at the nearest whole radius and pixel, which a spark's look never shows.
    if (software) {
        // A radius of 2.6 at x = 10.4 becomes 3 around pixel 10, so the copy spans 7 to 13 at the
        // texture's own size.
        int r = std::clamp(static_cast<int>(std::lround(radius)), 1, 256);
        SDL_Texture* circle = CircleTexture(r, 0xFFFFFFFF, Tinted::Yes);
        if (!circle) return;
        Modulate(circle, color);
        SDL_Rect dst {static_cast<int>(std::lround(center.x)) - r, static_cast<int>(std::lround(center.y)) - r, 2 * r, 2 * r};
        SDL_RenderCopy(renderer, circle, nullptr, &dst);
        return;
    }
    // Rounded up so that the texture is scaled down rather than up: radius 2.3 uses the circle of
    // radius 3, drawn 4.6 pixels wide. Above 256 the largest circle is stretched.
    int r = std::max(1, static_cast<int>(std::ceil(radius)));
    // Circles come in many sizes and fading colours (particles): one white circle per radius,
    // modulated.
    SDL_Texture* circle = CircleTexture(std::min(r, 256), 0xFFFFFFFF, Tinted::Yes);
    if (!circle) return;
    Modulate(circle, color);
    SDL_FRect dst{center.x - radius, center.y - radius, radius * 2, radius * 2};
    SDL_RenderCopyF(renderer, circle, nullptr, &dst);
}

// Prepare and SpriteTexture both build their keys here; a picture loaded ahead is found later only
// if its size and radius are rounded the same way in both.
std::string SdlPainter::PictureKey(const std::string& path, int width, int height, int radius)
{
    return TextureCache::Key('p')
        .Add(path)
        .Add(static_cast<uint32_t>(width))
        .Add(static_cast<uint32_t>(height))
        .Add(static_cast<uint32_t>(radius))
        .Take();
}

CachedTexture* SdlPainter::KeepPicture(std::string key, const std::string& path, LoadedPicture picture)
{
    if (!picture.surface) {
        Log::Error(picture.error);
        // Failure is remembered by path alone, so the file is not read again for another size or
        // radius and the error is not logged on every frame.
        failedSprites.insert(path);
        return nullptr;
    }
    CachedTexture entry;
    entry.opaqueBody = picture.opaque;
    entry.radius = picture.radius;
    entry.texture.reset(Upload(*picture.surface, SDL_BLENDMODE_BLEND));
    entry.width = picture.surface->w;
    entry.height = picture.surface->h;
    CachedTexture& kept = cache.Keep(std::move(key), std::move(entry));
    // The pointer belongs to the cache. An upload that failed is cached as well, but reported as
    // nullptr like a missing picture.
    return kept.texture ? &kept : nullptr;
}

CachedTexture* SdlPainter::SpriteTexture(const UI::Sprite& sprite, int width, int height, int radius)
{
    std::string key = PictureKey(sprite.Path(), width, height, radius);
    // The cache comes first: a size loaded earlier stays usable even if the path failed later at
    // another size.
    if (CachedTexture* found = cache.Find(key)) return found->texture ? found : nullptr;
    if (failedSprites.contains(sprite.Path())) return nullptr;
    return KeepPicture(std::move(key), sprite.Path(), LoadPicture({contentFolder / sprite.Path(), width, height, radius}));
}

void SdlPainter::Prepare(std::span<const UI::DrawCommand> commands)
{
    std::vector<std::string> keys, paths;
    std::vector<PictureRequest> requests;
    for (const auto& c : commands) {
        if (c.kind != UI::DrawCommand::Kind::Sprite || c.color.a <= 0) continue;
        SDL_Rect box = PixelRect(c.rect);
        if (IsEmpty(box) || failedSprites.contains(c.text)) continue;
        // Rounded exactly as in DrawSprite, on which the matching key depends.
        int r = std::max(0, static_cast<int>(std::lround(c.a)));
        std::string key = PictureKey(c.text, box.w, box.h, r);
        // A picture drawn several times in the list is requested once.
        if (cache.Find(key) || std::find(keys.begin(), keys.end(), key) != keys.end()) continue;
        keys.push_back(std::move(key));
        paths.push_back(c.text);
        requests.push_back({contentFolder / c.text, box.w, box.h, r});
    }
    if (requests.size() < 2) return; // one picture is as quick drawn when it comes
    auto pictures = LoadPictures(requests);
    // Only reading and decoding may run on other threads. The textures are made here, on the
    // calling thread, as the renderer is not to be used from several.
    for (size_t i = 0; i < pictures.size(); ++i) KeepPicture(std::move(keys[i]), paths[i], std::move(pictures[i]));
}

void SdlPainter::DrawSprite(const UI::Sprite& sprite, const UI::Rect& rect, Color tint, float radius)
{
    if (tint.a <= 0 || rect.IsEmpty()) return;
    SDL_Rect box = PixelRect(rect);
    if (IsEmpty(box)) return;
    int r = std::max(0, static_cast<int>(std::lround(radius)));
    CachedTexture* picture = SpriteTexture(sprite, box.w, box.h, r);
    if (!picture) return;
    SDL_Texture* t = picture->texture.get();
    Modulate(t, tint);
    // The whole picture is blended when its body or tint lets the background through, or when its
    // size differs from the box and it has to be scaled.
    if (!picture->opaqueBody || tint.a < 1 || picture->width != box.w || picture->height != box.h) {
        SDL_RenderCopy(renderer, t, nullptr, &box);
        return;
    }
    // Blending costs far more than copying in the software renderer: only the four rounded
    // corners are blended.
    int c = picture->radius, w = box.w, h = box.h;
    auto part = [&](int sx, int sy, int sw, int sh, SDL_BlendMode mode) {
        if (sw <= 0 || sh <= 0) return;
        SDL_SetTextureBlendMode(t, mode);
        Copy(t, {sx, sy, sw, sh}, {box.x + sx, box.y + sy, sw, sh});
    };
    // For a 100 x 60 box with corners of 8, the middle is 100 x 44 and the bands above and below
    // it are 84 x 8. Only the four 8 x 8 corners are left to blend.
    part(0, c, w, h - 2 * c, SDL_BLENDMODE_NONE);
    part(c, 0, w - 2 * c, c, SDL_BLENDMODE_NONE);
    part(c, h - c, w - 2 * c, c, SDL_BLENDMODE_NONE);
    for (int corner = 0; corner < 4; ++corner) part(corner % 2 ? w - c : 0, corner / 2 ? h - c : 0, c, c, SDL_BLENDMODE_BLEND);
    // The texture is shared through the cache, and the whole-picture path above relies on blending
    // being on.
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
}

void SdlPainter::NineSlice(SDL_Texture* texture, int tw, int th, const UI::Edges& s, const SDL_FRect& d, const UI::Edges& db)
{
    // Four cuts along each axis bound the three slices: a texture 64 wide with borders of 16 is
    // cut at 0, 16, 48 and 64.
    float sx[4] = {0, s.left, tw - s.right, static_cast<float>(tw)};
    float sy[4] = {0, s.top, th - s.bottom, static_cast<float>(th)};
    float left = db.left, right = db.right, top = db.top, bottom = db.bottom;
    // Borders wider than the rectangle shrink together.
    if (left + right > d.w && left + right > 0) {
        // Borders of 15 and 15 in a width of 20 are scaled by 20 / 30 to 10 each. The middle slice
        // is then empty and Copy skips it.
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
            SDL_Rect src{static_cast<int>(sx[i]), static_cast<int>(sy[j]), static_cast<int>(sx[i + 1] - sx[i]),
                         static_cast<int>(sy[j + 1] - sy[j])};
            // Neighbouring slices pass the same edge value to PixelRect, so they round to the same
            // pixel and leave no seam.
            Copy(texture, src, PixelRect(dx[i], dy[j], dx[i + 1], dy[j + 1]));
        }
}

void SdlPainter::DrawSlicedSprite(const UI::Sprite& sprite, const UI::Rect& rect, const UI::Edges& border, Color tint)
{
    if (tint.a <= 0 || rect.IsEmpty()) return;
    // Loaded at its own size and without rounding, because the sprite's borders are measured in
    // the picture's pixels. The border argument applies to the destination.
    CachedTexture* picture = SpriteTexture(sprite, 0, 0, 0);
    if (!picture) return;
    Modulate(picture->texture.get(), tint);
    NineSlice(picture->texture.get(), picture->width, picture->height, sprite.Border(), {rect.x, rect.y, rect.width, rect.height},
              border);
}

CachedTexture* SdlPainter::TextTexture(const Text::FontKey& font, std::string_view text, uint32_t rgb)
{
    TextureCache::Key key('t');
    // The key holds no alpha and no scale: DrawTextRun applies both to the one rendering.
    key.Add(Fonts::Impl::Pack(font)).Add(rgb).Add(text);
    if (CachedTexture* found = cache.Find(key.Text())) return found;
    CachedTexture entry;
    if (TTF_Font* ttf = fonts.Get(font)) {
        fonts.PrepareRun(ttf, font, text);
        // A string_view need not end in a zero, which SDL_ttf requires.
        std::string zeroTerminated(text);
        SDL_Color ink{static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb), 255};
        if (SurfacePtr surface{TTF_RenderUTF8_Blended(ttf, zeroTerminated.c_str(), ink)}) {
            entry.texture.reset(Upload(*surface, SDL_BLENDMODE_BLEND));
            entry.width = surface->w;
            entry.height = surface->h;
        }
        entry.ascent = TTF_FontAscent(ttf);
    }
    // Never nullptr, so callers test the texture instead; it stays empty when there is no font or
    // the run cannot be rendered.
    return &cache.Keep(key.Take(), std::move(entry));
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
    // The origin lies on the baseline, so the top is one scaled ascent above it: y = 100 with an
    // ascent of 20 at scale 0.5 starts at 90.
    return {origin.x, origin.y - ascent * scale, width * scale, height * scale};
}

void SdlPainter::DrawTextRun(const Text::FontKey& font, std::string_view text, Vec2 origin, Color color, float scale)
{
    if (text.empty() || color.a <= 0 || scale <= 0) return;
    CachedTexture& entry = *TextTexture(font, text, Rgb(color));
    if (!entry.texture) return;
    Opacity(entry.texture.get(), color);
    if (scale == 1) {
        // At its own size the run is placed on whole pixels, so the glyphs are copied without
        // being resampled and stay sharp.
        SDL_Rect dst{static_cast<int>(std::lround(origin.x)), static_cast<int>(std::lround(origin.y)) - entry.ascent,
                     entry.width, entry.height};
        SDL_RenderCopy(renderer, entry.texture.get(), nullptr, &dst);
    } else {
        SDL_FRect dst{origin.x, origin.y - entry.ascent * scale, entry.width * scale, entry.height * scale};
        SDL_RenderCopyF(renderer, entry.texture.get(), nullptr, &dst);
    }
}

void SdlPainter::DrawLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor)
{
    float dx = to.x - from.x, dy = to.y - from.y;
    float length = std::hypot(dx, dy);
    float half = width / 2;
    if (half <= 0) return;
    if (length > 1e-4f) {
        // The normal of the line, as long as half its width. From (0, 0) to (10, 0) with width 4
        // it is (0, 2), so the corners lie 2 above and 2 below each end.
        float nx = -dy / length * half, ny = dx / length * half;
        SDL_Color a = ToSdl(fromColor), b = ToSdl(toColor);
        SDL_Vertex v[4] = {
            {{from.x + nx, from.y + ny}, a, {0, 0}},
            {{from.x - nx, from.y - ny}, a, {0, 0}},
            {{to.x + nx, to.y + ny}, b, {0, 0}},
            {{to.x - nx, to.y - ny}, b, {0, 0}},
        };
        // Two triangles that share the edge from corner 1 to corner 2. The renderer blends the end
        // colours along the line.
        int indices[6] = {0, 1, 2, 2, 1, 3};
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
    }
    // Round ends.
    FillCircle(from, half, fromColor);
    // A line too short to have a direction skips the quad and is drawn by these circles alone.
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
    SDL_Rect r = PixelRect(rect);
    r.w = std::max(0, r.w);
    r.h = std::max(0, r.h);
    // Each entry is already cut to the one below it, so applying the top alone enforces them all:
    // 0..100 and then 50..150 gives 50..100.
    if (!clips.empty()) {
        SDL_Rect out;
        // Clips that do not meet leave an empty rectangle on the stack, so PopClip still matches
        // this push.
        if (!SDL_IntersectRect(&clips.back(), &r, &out)) out = {clips.back().x, clips.back().y, 0, 0};
        r = out;
    }
    clips.push_back(r);
    ApplyClip();
}

void SdlPainter::PopClip()
{
    // A pop on an empty stack is ignored and the target stays unclipped.
    if (!clips.empty()) clips.pop_back();
    ApplyClip();
}

void SdlPainter::EndFrame()
{
    cache.EndFrame();
    if (!clips.empty()) {
        // Clips left pushed would otherwise narrow everything drawn in the next frame.
        clips.clear();
        ApplyClip();
    }
}

} // namespace Platform::Sdl
