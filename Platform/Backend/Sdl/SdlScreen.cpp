/*
 * Starts SDL's video, opens a window with a renderer and wraps both in a screen that the rest of
 * the program uses through an abstract interface. The screen owns what it is given and turns SDL's
 * events into input events whose positions are in canvas units, whether they came in window points
 * or as fractions of the window. Drawing goes through its painter, then a present shows the frame
 * and ends it for the painter. Frames can also be read back as pixels or saved as a PNG. Setup
 * order matters: hints first, then video, window and renderer, and teardown runs the other way.
 */
#include "Platform/Backend/Sdl/SdlScreen.h"

#include "Platform/Backend/Sdl/SdlPainter.h"
#include "Platform/Backend/Sdl/WindowFit.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Screen.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <map>
#include <utility>
#include <variant>

namespace Platform::Sdl {

namespace {

// SDL's objects must be released by SDL's own functions, so the unique_ptr members below need
// these deleters instead of delete.
struct WindowDestroy {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDestroy {
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
// SDL's video, started by OpenWindow, stopped when the window has gone.
struct VideoSubsystem {
    // Balances the one SDL_InitSubSystem call in OpenWindow; SDL counts these calls, so the flags
    // must be the same on both sides.
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }
};

class SdlWindowScreen final : public UI::Screen {
public:
    // Takes ownership of the window and the renderer. In this constructor `renderer` is the raw
    // parameter, which hides the unique_ptr member of the same name.
    SdlWindowScreen(SDL_Window* window, SDL_Renderer* renderer, Fonts& fonts, std::filesystem::path contentFolder)
        : window(window), renderer(renderer), painter(renderer, fonts.GetImpl(), std::move(contentFolder))
    {
        SDL_RendererInfo info;
        // If the query fails, the renderer counts as accelerated, the cautious answer for
        // RetainsFrame.
        software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }

    ~SdlWindowScreen() override
    {
        // The destructor's body runs before the members go, so SDL's video is still up for this
        // call.
        if (textInput) SDL_StopTextInput();
    }

    Vec2 PixelSize() const override
    {
        // The size is in pixels, not in the points of SDL_GetWindowSize: on a display with scale 2
        // a 540 point wide window gives 1080.
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer.get(), &w, &h);
        return {static_cast<float>(w), static_cast<float>(h)};
    }

    UI::Painter* GetPainter() override { return &painter; }
    // SDL lets the back buffer become invalid after a present, so a kept frame is promised for the
    // software renderer alone, which draws into memory.
    bool RetainsFrame() const override { return software; }

    // Drains SDL's queue, appending to `out` without clearing it. A quit makes the result false,
    // yet the events queued behind it are still delivered.
    bool PumpEvents(std::vector<Input::InputEvent>& out) override
    {
        bool open = true;
        SDL_Event e;
        // Measured once per call, so a resize handled in the loop below affects positions from the
        // next call on.
        UI::CanvasViewport viewport = UI::CanvasViewport::Fit(PixelSize());
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window.get(), &ww, &wh);
        Vec2 pixels = PixelSize();
        // Mouse positions come in points; the canvas is laid over pixels.
        float kx = ww > 0 ? pixels.x / ww : 1, ky = wh > 0 ? pixels.y / wh : 1;
        // With a window of 540 points over 1080 pixels kx is 2: a click at x = 100 is pixel 200,
        // which the viewport then maps to the canvas.
        auto fromPoints = [&](float x, float y) { return viewport.PixelsToCanvas({x * kx, y * ky}); };
        // SDL gives touches as fractions of the window, so 0.5 across 1080 pixels is pixel 540;
        // the points scale must not be applied here.
        auto fromTouch = [&](float x, float y) { return viewport.PixelsToCanvas({x * pixels.x, y * pixels.y}); };
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
            case SDL_QUIT: open = false; break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                // Carries true when the application goes to the background and false when it
                // returns; minimising and restoring a desktop window are reported the same way
                // below.
                out.emplace_back(std::in_place_type<Input::ApplicationState>, Input::ApplicationState {e.type == SDL_APP_WILLENTERBACKGROUND});
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    out.emplace_back(std::in_place_type<Input::ApplicationState>,
                                     Input::ApplicationState {e.window.event == SDL_WINDOWEVENT_MINIMIZED});
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Mouse events that SDL derives from a touch are dropped, or one finger would be
                // reported twice, as a finger and as the mouse. Buttons other than the left one
                // are ignored.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                out.emplace_back(std::in_place_type<Input::PointerInput>, Input::PointerInput{e.type == SDL_MOUSEBUTTONDOWN ? Input::PointerAction::Down : Input::PointerAction::Up,
                                                  Input::MousePointer, fromPoints(static_cast<float>(e.button.x), static_cast<float>(e.button.y))});
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                out.emplace_back(std::in_place_type<Input::PointerInput>, Input::PointerInput{Input::PointerAction::Move, Input::MousePointer,
                                                  fromPoints(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y))});
                break;
            case SDL_MOUSEWHEEL: {
                int mx = 0, my = 0;
                // The position is asked from SDL's current mouse state, in points like the other
                // mouse events.
                SDL_GetMouseState(&mx, &my);
                // With flipped (natural) scrolling SDL reports the opposite sign; multiplying by
                // -1 undoes it, so -0.5 flipped becomes 0.5. The precise values keep the fractions
                // a trackpad sends.
                float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                out.emplace_back(std::in_place_type<Input::WheelInput>, Input::WheelInput{fromPoints(static_cast<float>(mx), static_cast<float>(my)),
                                                {e.wheel.preciseX * sign, e.wheel.preciseY * sign}});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                Input::PointerAction action = e.type == SDL_FINGERDOWN ? Input::PointerAction::Down
                                              : e.type == SDL_FINGERUP ? Input::PointerAction::Up
                                                                       : Input::PointerAction::Move;
                // On Up, FingerPointer still returns the finger's id and then frees it, so the
                // release carries the same id as the press.
                out.emplace_back(std::in_place_type<Input::PointerInput>, Input::PointerInput{action, FingerPointer(e.tfinger.fingerId, action), fromTouch(e.tfinger.x, e.tfinger.y)});
                break;
            }
            // Characters come from here and not from key presses, so keyboard layouts and input
            // methods have already been applied.
            case SDL_TEXTINPUT: out.emplace_back(std::in_place_type<Input::TypedText>, Input::TypedText{e.text.text}); break;
            // Text an input method is still composing, with its cursor position; it is not yet
            // typed.
            case SDL_TEXTEDITING: out.emplace_back(std::in_place_type<Input::CompositionText>, Input::CompositionText{e.edit.text, e.edit.start}); break;
            case SDL_KEYDOWN: Key(e.key, out); break;
            default: break;
            }
        }
        return open;
    }

    void Present() override
    {
        SDL_RenderPresent(renderer.get());
        painter.EndFrame();
    }

    // Call it after drawing and before Present, since an accelerated renderer's back buffer may be
    // invalid afterwards. The surface is freed on success and on failure alike.
    bool SaveScreenshot(const std::string& file, std::string& error) override
    {
        Vec2 size = PixelSize();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(size.x), static_cast<int>(size.y), 32,
                                                              SDL_PIXELFORMAT_ARGB8888);
        if (!surface) {
            error = std::string("cannot make a picture of the frame: ") + SDL_GetError();
            return false;
        }
        bool ok = SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels, surface->pitch) == 0;
        if (!ok) {
            error = std::string("cannot read the frame back: ") + SDL_GetError();
        } else if (IMG_SavePNG(surface, file.c_str()) != 0) {
            error = "cannot write the screenshot " + file + ": " + IMG_GetError();
            ok = false;
        }
        SDL_FreeSurface(surface);
        return ok;
    }

    // Fills `pixels` row by row without padding, each value 0xAARRGGBB, hence the pitch of width *
    // 4. The sizes are set even when the result is false. As with SaveScreenshot, read before
    // presenting.
    bool ReadPixels(std::vector<uint32_t>& pixels, int& width, int& height) override
    {
        Vec2 size = PixelSize();
        width = static_cast<int>(size.x);
        height = static_cast<int>(size.y);
        pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        return SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4) == 0;
    }

    // The rectangle is passed on at each active call, so the input method's window can follow a
    // moving field, while starting and stopping happen only when the state changes.
    void SetTextInput(bool active, const UI::Rect& area) override
    {
        if (active) {
            SDL_Rect r{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width), static_cast<int>(area.height)};
            SDL_SetTextInputRect(&r);
            if (!textInput) SDL_StartTextInput();
        } else if (textInput) {
            SDL_StopTextInput();
        }
        textInput = active;
    }

private:
    // Fingers get small ids of their own, from 1, for as long as they touch.
    int FingerPointer(SDL_FingerID finger, Input::PointerAction action)
    {
        // A new finger gets the smallest free id: with A and B holding 1 and 2, A lifts and the
        // next finger gets 1 while B keeps 2.
        auto it = fingers.find(finger);
        int id = 1;
        if (it != fingers.end()) {
            id = it->second;
        } else {
            auto used = [&](int candidate) {
                for (const auto& [f, taken] : fingers)
                    if (taken == candidate) return true;
                return false;
            };
            while (used(id)) ++id;
            fingers.emplace(finger, id);
        }
        // Must come after the id was read; without it the map would grow and low ids would stay
        // taken.
        if (action == Input::PointerAction::Up) fingers.erase(finger);
        return id;
    }

    // Handles editing keys and shortcuts only; plain letters arrive through SDL_TEXTINPUT, so A
    // and V do nothing here without the command key.
    static void Key(const SDL_KeyboardEvent& key, std::vector<Input::InputEvent>& out)
    {
        bool shift = (key.keysym.mod & KMOD_SHIFT) != 0;
        // Ctrl or the GUI key (Command on a Mac) both count, so shortcuts work on either kind of
        // keyboard.
        bool command = (key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0;
        auto push = [&](Input::Key k) { out.emplace_back(std::in_place_type<Input::KeyInput>, Input::KeyInput{k, shift}); };
        switch (key.keysym.sym) {
        case SDLK_BACKSPACE: push(Input::Key::Backspace); break;
        case SDLK_DELETE: push(Input::Key::Delete); break;
        case SDLK_LEFT: push(Input::Key::Left); break;
        case SDLK_RIGHT: push(Input::Key::Right); break;
        case SDLK_HOME: push(Input::Key::Home); break;
        case SDLK_END: push(Input::Key::End); break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: push(Input::Key::Enter); break;
        case SDLK_ESCAPE:
        // Android's back button acts as Escape.
        case SDLK_AC_BACK: push(Input::Key::Escape); break;
        case SDLK_a:
            if (command) push(Input::Key::SelectAll);
            break;
        case SDLK_v:
            if (command) {
                // A paste arrives as typed text.
                if (char* clip = SDL_GetClipboardText()) {
                    // An empty clipboard gives an empty string, which is not sent; the string is
                    // SDL's and is freed either way.
                    if (*clip) out.emplace_back(std::in_place_type<Input::TypedText>, Input::TypedText{clip});
                    SDL_free(clip);
                }
            }
            break;
        default: break;
        }
    }

    // Destroyed from the bottom up: the painter's textures, the renderer, the window, SDL's video.
    VideoSubsystem video;
    std::unique_ptr<SDL_Window, WindowDestroy> window;
    std::unique_ptr<SDL_Renderer, RendererDestroy> renderer;
    SdlPainter painter;
    std::map<SDL_FingerID, int> fingers;
    // Mirrors SDL's own state, and its initial false holds because OpenWindow stops text input
    // before it creates the screen.
    bool textInput = false;
    bool software = false;
};

} // namespace

// Only looks at the environment and does not connect to a server; a variable that is set but empty
// counts as absent.
bool HasDisplay()
{
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Until the screen exists nothing owns the window or the video subsystem, so each failure path
// undoes the earlier steps by hand, in reverse order.
std::unique_ptr<UI::Screen> OpenWindow(const WindowOptions& options, Fonts& fonts, std::string& error)
{
    // The video driver is chosen while SDL's video starts, so this hint would come too late after
    // SDL_InitSubSystem.
    if (options.offscreen) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    }
    // Touches are touches and clicks are clicks: no synthetic events for the other kind.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL reads this when a texture is created, so it has to be set before the painter makes any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL's video: ") + SDL_GetError();
        return nullptr;
    }
    // High DPI is what lets the renderer's output have more pixels than the window has points.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.offscreen) flags |= SDL_WINDOW_HIDDEN;
    WindowSize size {options.width, options.height};
    if (!options.offscreen) {
        // A display smaller than the window (a laptop's 800 lines against 960) would cut off
        // the top and the tab bar at the bottom: the window opens scaled down to fit.
        SDL_Rect usable {};
        // Display 0 decides the size; if its bounds cannot be had, the requested size stays.
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) size = FitWindow(size, {usable.w, usable.h});
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          size.width, size.height, flags);
    if (!window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_Renderer* renderer = nullptr;
    if (!options.offscreen) {
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
        renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    }
    // Reached directly when offscreen, and also as the fallback when no accelerated renderer can
    // be made; the fallback does not ask for vsync.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_StopTextInput(); // SDL starts with text input on; it is started when a field is focused
    return std::make_unique<SdlWindowScreen>(window, renderer, fonts, options.contentFolder);
}

} // namespace Platform::Sdl
