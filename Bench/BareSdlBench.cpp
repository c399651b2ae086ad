// The yardstick of the start-up figure, timed as a whole process beside the game by
// bench_startup: a bare SDL program that opens a window with the dummy video driver and the
// software renderer, finds and opens the game's four font families with fontconfig and SDL_ttf,
// draws one line of text in Latin, Cyrillic, Devanagari, kana and Hangul, reads the frame back
// and, when a file is given, writes it as a PNG. Uses none of the game's engine.
//   bench_baresdl [frame.png]

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>

namespace {

TTF_Font* OpenFamily(const char* family, int size)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    TTF_Font* font = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        font = TTF_OpenFontIndex(reinterpret_cast<const char*>(file), size, index);
    }
    if (match) FcPatternDestroy(match);
    return font;
}

int RunBareProgram(const char* pngFile)
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || !FcInit()) {
        std::fprintf(stderr, "bare: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    struct Part {
        const char* family;
        const char* script;
        const char* text;
    } parts[] = {
        {"Noto Sans", "Cyrl", "Tandorel Слово "},
        {"Noto Sans Devanagari", "Deva", "हिन्दी "},
        {"Noto Sans CJK JP", "Hani", "ことば "},
        {"Noto Sans CJK KR", "Hang", "단어"},
    };
    SDL_SetRenderDrawColor(renderer, 245, 243, 238, 255);
    SDL_RenderClear(renderer);
    int x = 20;
    for (const Part& part : parts) {
        TTF_Font* font = OpenFamily(part.family, 36);
        if (!font) {
            std::fprintf(stderr, "bare: no font %s\n", part.family);
            return 1;
        }
        TTF_SetFontScriptName(font, part.script);
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, part.text, SDL_Color{40, 40, 60, 255});
        SDL_Texture* texture = surface ? SDL_CreateTextureFromSurface(renderer, surface) : nullptr;
        if (texture) {
            SDL_Rect dst{x, 40, surface->w, surface->h};
            SDL_RenderCopy(renderer, texture, nullptr, &dst);
            x += surface->w;
            SDL_DestroyTexture(texture);
        }
        if (surface) SDL_FreeSurface(surface);
        TTF_CloseFont(font);
    }
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    int status = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch);
    if (status == 0 && pngFile) status = IMG_SavePNG(frame, pngFile);
    SDL_FreeSurface(frame);
    SDL_RenderPresent(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
    return status == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) { return RunBareProgram(argc > 1 ? argv[1] : nullptr); }
