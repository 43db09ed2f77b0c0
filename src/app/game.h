// The whole game, wired. Its host (the window loop, the test driver) owns it and feeds it frames.
#pragma once

#include "app/settings.h"
#include "engine/engine.h"

namespace engine {
class Renderer;
}

namespace app {

/// Needs neither display nor sound card. A FatalError from any of it means that the game cannot go on.
class Game {
public:
    /// The game fills in its own version. Nothing of it runs, and the store is not read, before the first frame.
    Game(engine::EngineOptions options, Settings settings);

    const Settings& settings() const { return settings_; }
    engine::Engine& engine() { return engine_; }

    /// A stop that downloaded content may be at fault for is noted, so that the next start does without it.
    void frame(double realSeconds);
    void draw(engine::Renderer& renderer);

private:
    Settings settings_;
    engine::Engine engine_;
};

}  // namespace app
