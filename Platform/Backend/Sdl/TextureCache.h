#pragma once

// Inside the SDL backend only: the renderings the painter keeps between frames.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Platform::Sdl {

struct TextureDestroy {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDestroy>;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// A rendering made once and drawn many times: a run of text, a picture at one size, a shape.
struct CachedTexture {
    TexturePtr texture;
    int width = 0;
    int height = 0;
    int ascent = 0; // text: baseline to the top of the rendering
    int radius = 0; // a picture's rounded corners
    // Every pixel opaque but the rounded corners: drawn without blending but for them.
    bool opaqueBody = false;
    uint32_t middle = 0; // a shadow's nine-slice: the colour of its middle
    uint64_t lastUsed = 0;
};

// Owns every texture the painter has made, under keys that say what each one shows. One
// policy forgets them: once the cache holds more than its soft limit, what was not drawn for
// the last KeepFrames frames is destroyed before anything new is kept. What stays on screen
// is never made twice; what scrolled away long ago goes. Entries stay where they are until
// they are forgotten, so a pointer from Find or Keep holds for the frame.
class TextureCache {
public:
    static constexpr size_t SoftLimit = 1024;
    static constexpr uint64_t KeepFrames = 300;

    // The rendering kept under `key`, marked as drawn this frame; nullptr when there is none.
    CachedTexture* Find(std::string_view key);
    // Keeps `entry` under `key` (replacing what was there), marked as drawn this frame.
    CachedTexture& Keep(std::string key, CachedTexture entry);
    // Ends a frame: what is drawn from now on counts for the next one.
    void EndFrame() { ++frame; }
    size_t Size() const { return entries.size(); }

    // A key of one kind of rendering ('t' text, 'p' picture...) and the values that make it.
    class Key {
    public:
        explicit Key(char kind) { text.push_back(kind); }
        Key& Add(uint32_t value)
        {
            text.append(reinterpret_cast<const char*>(&value), sizeof value);
            return *this;
        }
        Key& Add(std::string_view value)
        {
            Add(static_cast<uint32_t>(value.size()));
            text.append(value);
            return *this;
        }
        std::string Take() { return std::move(text); }
        const std::string& Text() const { return text; }

    private:
        std::string text;
    };

private:
    void ForgetStale();

    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, CachedTexture, Hash, std::equal_to<>> entries;
    uint64_t frame = 0;
};

} // namespace Platform::Sdl
