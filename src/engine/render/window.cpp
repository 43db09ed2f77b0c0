/*
 * Turns SDL's window, mouse and keyboard into what the engine understands. Building a Window
 * starts SDL, then makes the window, its OpenGL context and the renderer, in that order, and each
 * needs the one before. Once a frame, `pump` first carries out the game's requests and then hands
 * each waiting event to `handle`, which passes it on to Input, Device or the engine. Mouse events
 * all go through `reportTouch`, which keeps them a well-formed sequence of touches.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/input.h"
#include "engine/engine.h"

namespace engine {
namespace {

constexpr PixelSize kLeastSize{480, 270};

[[noreturn]] void failToOpen(const std::string& reason) {
    throw FatalError("cannot open a window with OpenGL ES 3.0: " + reason);
}

/// SDL's video subsystem, for as long as this stands.
struct Video {
    // The hints come before SDL_InitSubSystem, which picks the driver by them.
    explicit Video(bool offscreen) {
        // Only a real window has its events read, so only then may SDL turn Ctrl-C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The override priority wins even over a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // This also sees a driver from the environment, so someone who asks for "offscreen" there
        // gets it without the error below.
        const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // The hint belongs to the whole process; left set, it would force the next Video offscreen
        // too.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!started) failToOpen(SDL_GetError());
        // Left to itself, SDL falls back on a driver that shows nothing.
        if (!driverChosen && SDL_GetCurrentVideoDriver() == std::string_view("offscreen")) {
            // A constructor that throws gets no destructor call, so the subsystem is stopped by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            failToOpen("there is no display");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

std::optional<Key> keyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_p: return Key::P;
        case SDLK_q: return Key::Q;
        case SDLK_r: return Key::R;
        default: return std::nullopt;
    }
}

/// Does what the game has asked of the device.
void followRequests() {
    const bool wantsText = Input::get().wantsText;
    if (wantsText != bool(SDL_IsTextInputActive())) wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    Device::get().keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

}  // namespace

struct Window::Native {
    explicit Native(const WindowOptions& options) : offscreen(options.offscreen), video(offscreen) {
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        // Offscreen, the renderer paints into a picture of its own.
        const PixelSize size = offscreen ? PixelSize(1) : options.size;
        window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                      size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        // Without a window there is no context either, so the one check below covers both
        // failures.
        if (window) context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) failToOpen(SDL_GetError());
        if (offscreen) return;
        SDL_SetWindowMinimumSize(window.get(), kLeastSize.x, kLeastSize.y);
        SDL_GL_SetSwapInterval(1);
    }

    PixelSize sizeInPixels() const {
        PixelSize size;
        SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
        return glm::max(size, 1);
    }

    /// The mouse is reported in points, of which a dense display has fewer than pixels.
    Vec2 toPixels(int x, int y) const {
        PixelSize points;
        SDL_GetWindowSize(window.get(), &points.x, &points.y);
        // On a display with 2560 pixels to 1280 points, a mouse at x = 100 lands on pixel 100 *
        // 2560 / 1280 = 200. The lower bound of 1 keeps the division from meeting a zero.
        return Vec2(x, y) * Vec2(sizeInPixels()) / Vec2(glm::max(points, 1));
    }

    // The order of these members matters. `video` is built from `offscreen`, and destruction runs
    // backwards: the context goes first, then the window, then SDL itself.
    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window(const WindowOptions& options)
    : native_(std::make_unique<Native>(options)), renderer_(std::make_unique<Renderer>(options.offscreen)) {}

// Defined here because the unique_ptr can delete a Native only where that type is complete.
Window::~Window() = default;

// The size is read after the events, so a resize among them counts for this frame. Offscreen,
// `screenSize` is left as the host set it.
void Window::pump(Engine& engine) {
    followRequests();
    for (SDL_Event event; SDL_PollEvent(&event);) handle(event, engine);
    if (!native_->offscreen) Device::get().screenSize = native_->sizeInPixels();
}

void Window::handle(const SDL_Event& event, Engine& engine) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            reportTouch(event.button.state == SDL_PRESSED ? TouchPhase::Began : TouchPhase::Ended,
                        native_->toPixels(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: reportTouch(TouchPhase::Moved, native_->toPixels(event.motion.x, event.motion.y)); break;
        case SDL_TEXTINPUT: Input::get().report(std::string(event.text.text)); break;
        case SDL_KEYDOWN:
            // Only a text field has a use for the repeats of a held key.
            if (event.key.repeat && !Input::get().wantsText) break;
            if (const auto key = keyOf(event.key.keysym.sym)) Input::get().report(*key);
            break;
        case SDL_WINDOWEVENT: handleWindowChange(event.window.event, engine); break;
        case SDL_QUIT: Device::get().quitRequested = true; break;
    }
}

void Window::handleWindowChange(int change, Engine& engine) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.setFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // The release of the button may never reach a window without focus, so the touch is
            // ended now, at its last known place.
            if (touch_) reportTouch(TouchPhase::Canceled, *touch_);
            engine.setFocused(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: {
            const bool minimised = change == SDL_WINDOWEVENT_MINIMIZED;
            // Maximised and restored both count as not minimised, so the engine hears only of real
            // changes: maximising an ordinary window tells it nothing.
            if (std::exchange(minimised_, minimised) != minimised) engine.setPaused(minimised);
            break;
        }
    }
}

// A release without a press, such as one after a touch was canceled, finds `touch_` empty and is
// dropped, as is plain mouse movement with the button up.
void Window::reportTouch(TouchPhase phase, Vec2 position) {
    // A touch begins only when there is none, and does anything else only when there is one.
    if (touch_.has_value() == (phase == TouchPhase::Began)) return;
    Input::get().report(phase, position);
    touch_ = Touch{phase}.held() ? std::optional(position) : std::nullopt;
}

void Window::present() { SDL_GL_SwapWindow(native_->window.get()); }

}  // namespace engine
