#pragma once

// Inside the SDL backend only: the painter that draws with an SDL renderer.

#include "Platform/Backend/Sdl/SdlFontsImpl.h"
#include "Platform/UI/Painter.h"

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Platform::Sdl {

class SdlPainter final : public UI::Painter {
public:
    SdlPainter(SDL_Renderer* renderer, Fonts::Impl& fonts, std::filesystem::path contentFolder);
    ~SdlPainter() override;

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

    // Ends a frame: forgets renderings not used for a while.
    void EndFrame();
    size_t CachedTextCount() const { return texts.size(); }

private:
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int ascent = 0;
        int radius = 0;
        // Every pixel opaque but the rounded corners: drawn without blending but for them.
        bool opaqueBody = false;
        uint64_t lastUsed = 0;
    };

    // Shapes are made in their colour and opacity, and text in its colour, so drawing them
    // needs no modulation, which the software renderer's blending pays for on every pixel (a
    // text's opacity is still modulated, only when below 1).
    CachedTexture* TextTexture(const Text::FontKey& font, std::string_view text, Uint32 rgb);
    SDL_Texture* Circle(int radius, Uint32 argb);
    SDL_Texture* Shadow(int radius, int blur, Uint32 argb, int& size);
    void Opacity(SDL_Texture* texture, Color color);
    CachedTexture* SpriteTexture(const UI::Sprite& sprite, int width, int height, int radius);
    SDL_Surface* LoadSurface(const UI::Sprite& sprite, int width, int height);
    void NineSlice(SDL_Texture* texture, int textureWidth, int textureHeight, const UI::Edges& source,
                   const SDL_FRect& dest, const UI::Edges& destBorder, bool skipMiddle = false);
    // Sets the draw colour, and a blend mode that skips blending for opaque colours.
    void SetColor(Color color);
    void Modulate(SDL_Texture* texture, Color color);
    void ApplyClip();

    SDL_Renderer* renderer;
    Fonts::Impl& fonts;
    std::filesystem::path contentFolder;
    std::unordered_map<uint64_t, SDL_Texture*> circles;
    std::unordered_map<uint64_t, std::pair<SDL_Texture*, int>> shadows;
    std::unordered_map<std::string, CachedTexture> texts;
    std::unordered_map<std::string, CachedTexture> sprites;
    std::unordered_set<std::string> failedSprites;
    std::vector<SDL_Rect> clips;
    uint64_t frame = 0;
};

} // namespace Platform::Sdl
