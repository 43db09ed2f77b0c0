// Where the game is shown. The host owns one window at a time; it may come before or after the Engine, and outlive it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/input.h"
#include "engine/render/renderer.h"

union SDL_Event;

namespace engine {

class Engine;

struct WindowOptions {
    std::string title;
    PixelSize size{1280, 720};
    /// Needs no display, and draws at whatever Device::screenSize is.
    bool offscreen = false;
};

class Window {
public:
    /// Without a display or without OpenGL ES 3, throws a FatalError.
    explicit Window(const WindowOptions& options);
    ~Window();

    Renderer& renderer() { return *renderer_; }

    /// Before each frame: reports the mouse and the keyboard to Input, the size and a wish to close to Device
    /// (`screenSize`, `quitRequested`), and focus and minimising to the engine. Acts on `Input::wantsText` and
    /// `Device::keepScreenAwake`.
    void pump(Engine& engine);
    /// While it is, the game has been told that it is paused, and there is no point in drawing.
    bool minimised() const { return minimised_; }
    /// Shows what was drawn. Waits for the display where the driver can, so the host still has to pace its frames.
    void present();

private:
    struct Native;

    void handle(const SDL_Event& event, Engine& engine);
    void handleWindowChange(int change, Engine& engine);
    void reportTouch(TouchPhase phase, Vec2 position);

    std::unique_ptr<Native> native_;
    std::unique_ptr<Renderer> renderer_;
    bool minimised_ = false;
    /// Where the mouse is, while its button is down.
    std::optional<Vec2> touch_;
};

}  // namespace engine
