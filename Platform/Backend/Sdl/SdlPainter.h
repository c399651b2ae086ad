#pragma once

// Inside the SDL backend only: the painter that draws with an SDL renderer.

#include "Platform/Backend/Sdl/PictureLoader.h"
#include "Platform/Backend/Sdl/SdlFontsImpl.h"
#include "Platform/Backend/Sdl/TextureCache.h"
#include "Platform/UI/Painter.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

namespace Platform::Sdl {

class SdlPainter final : public UI::Painter {
public:
    SdlPainter(SDL_Renderer* renderer, Fonts::Impl& fonts, std::filesystem::path contentFolder);

    void Clear(Color color) override;
    void FillRect(const UI::Rect& rect, Color color) override;
    void FillRoundedRect(const UI::Rect& rect, float radius, Color color) override;
    void FillShadow(const UI::Rect& rect, float radius, float blur, Color color, float hiddenInset) override;
    void FillCircle(Vec2 center, float radius, Color color) override;
    void DrawSprite(const UI::Sprite& sprite, const UI::Rect& rect, Color tint, float radius) override;
    void DrawSlicedSprite(const UI::Sprite& sprite, const UI::Rect& rect, const UI::Edges& border, Color tint) override;
    void DrawTextRun(const Text::FontKey& font, std::string_view text, Vec2 origin, Color color, float scale) override;
    void DrawLine(Vec2 from, Vec2 to, float width, Color fromColor, Color toColor) override;
    UI::Rect TextRunBounds(const Text::FontKey& font, std::string_view text, Vec2 origin, float scale) override;
    void PushClip(const UI::Rect& rect) override;
    void PopClip() override;
    // Decodes the pictures of the frame it lacks side by side before they are drawn.
    void Prepare(std::span<const UI::DrawCommand> commands) override;

    // Ends a frame: renderings not drawn for a while may be forgotten from now on.
    void EndFrame();

private:
    // Shapes are made in their colour and opacity, and text in its colour, so drawing them
    // needs no modulation, which the software renderer's blending pays for on every pixel (a
    // text's opacity is still modulated, only when below 1).
    CachedTexture* TextTexture(const Text::FontKey& font, std::string_view text, uint32_t rgb);
    CachedTexture* SpriteTexture(const UI::Sprite& sprite, int width, int height, int radius);
    static std::string PictureKey(const std::string& path, int width, int height, int radius);
    // Makes the texture of a loaded picture, or logs why there is none and never tries again.
    CachedTexture* KeepPicture(std::string key, const std::string& path, LoadedPicture picture);
    // Circles drawn modulated (their colour and opacity set at each draw) are textures of their
    // own: a modulation left on a texture would tint the next unmodulated copy of it.
    enum class Tinted { No, Yes };
    SDL_Texture* CircleTexture(int radius, uint32_t argb, Tinted tinted = Tinted::No);
    // The parts of a shadow's nine-slice: its corners (the square itself) and its edges made
    // as long as the longest edge drawn.
    struct ShadowParts {
        SDL_Texture* corners = nullptr;
        SDL_Texture* across = nullptr; // every column the square's middle column
        SDL_Texture* down = nullptr;   // every row the square's middle row
        int size = 0;                  // of the square
        int length = 0;                // of the edges
        uint32_t middle = 0;           // the colour inside
    };
    ShadowParts ShadowTextures(int radius, int blur, uint32_t argb, int length);
    SDL_Texture* Upload(SDL_Surface& surface, SDL_BlendMode mode);

    // Fills whole pixels with a colour of its own opacity. The software renderer fills an
    // opaque colour several times faster by copying rows of a texture of it than by filling,
    // so it does that.
    void Fill(const SDL_Rect& rect, uint32_t argb);
    void Copy(SDL_Texture* texture, const SDL_Rect& source, const SDL_Rect& destination);
    void NineSlice(SDL_Texture* texture, int textureWidth, int textureHeight, const UI::Edges& source,
                   const SDL_FRect& dest, const UI::Edges& destBorder);
    void ApplyClip();

    SDL_Renderer* renderer;
    Fonts::Impl& fonts;
    std::filesystem::path contentFolder;
    bool software = false;
    TextureCache cache;
    std::unordered_set<std::string> failedSprites;
    std::vector<SDL_Rect> clips;
};

} // namespace Platform::Sdl
