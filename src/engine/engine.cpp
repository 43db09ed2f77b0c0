/*
 * Runs one game. The constructor prepares the device, the stores and the component types; each
 * frame then advances either the game or, while it is up, the cover in its place, and ends with
 * the upkeep that both share. The host's last word on focus and pause is kept apart from what the
 * behaviours are told, because a raised cover counts for them as lost focus and a pause.
 */
#include "engine/engine.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/cover.h"
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/signals.h"
#include "engine/core/timers.h"
#include "engine/core/tween.h"
#include "engine/io/http.h"
#include "engine/io/java_bridge.h"
#include "engine/io/prefs.h"
#include "engine/io/program.h"
#include "engine/physics/physics.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/stage.h"

namespace engine {
namespace {

constexpr const char* kLogFile = "cuebright.log";

/// Tells the behaviours something about the application. No frame may follow, so what they write is saved at once.
void announce(const std::function<void(Behaviour&)>& news) {
    Scene::get().eachBehaviour(news);
    Prefs::get().commit();
}

void announceFocus(bool focused) {
    announce([=](Behaviour& behaviour) { behaviour.onApplicationFocus(focused); });
}

void announcePause(bool paused) {
    Audio::get().setSuspended(paused);
    announce([=](Behaviour& behaviour) { behaviour.onApplicationPause(paused); });
}

void advanceGame(double realSeconds) {
    Clock& clock = Clock::get();
    Scene& scene = Scene::get();
    // The clock moves first, so that the fixed steps, timers, routines and tweens below work with
    // this frame's time.
    clock.beginFrame(realSeconds);
    scene.finishLoading();

    Input::get().beginFrame();
    // Handled before the behaviours update, so that they find the stage as this frame's input left
    // it.
    ui::Stage::get().handleInput();

    // May run no step, one or several in a frame. Physics goes after the behaviours, so that what
    // they change in fixedUpdate counts in the same step.
    while (clock.nextFixedStep()) {
        scene.eachBehaviour(&Behaviour::fixedUpdate);
        Physics::get().step();
    }

    scene.eachBehaviour(&Behaviour::update);

    // Ticks after the updates, so a timer that an update sets with a delay of 0 still runs in this
    // frame.
    GameTimers::get().tick();
    Routines::get().tick();

    UiTimers::get().tick();
    Tweens::get().tick();
    // Comes after the UI timers and tweens, so that the stage takes in what they have just
    // changed.
    ui::Stage::get().update();

    Http::get().poll();
    Programs::get().poll();
}

void advanceCover(double realSeconds) {
    // Game time gets 0 seconds, and no behaviour, timer, routine or tween is stepped, so the game
    // stands still; only the cover is given the real time.
    Clock::get().beginFrame(0);
    Input::get().beginFrame();
    ui::Stage::get().handleInput();
    Cover::get().onFrame(realSeconds);
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    takeOverSignals();
    Device& device = Device::get();
    // A path that the game links to, or hands to another program, must not depend on where that one runs.
    std::error_code failure;
    device.dataFolder = std::filesystem::absolute(options.dataFolder, failure);
    device.assetsFolder = std::filesystem::absolute(options.assetsFolder, failure);
    device.applicationVersion = options.applicationVersion;
    device.screenSize = options.screenSize;

    std::filesystem::create_directories(device.dataFolder, failure);
    if (failure)
        throw FatalError(options.dataFolder.string() + ": cannot make the data folder (" + failure.message() + ")");
    if (options.keepsData) {
        Prefs::get().open(device.dataFolder / "prefs.sqlite");
        Log::get().openFile(device.dataFolder / kLogFile);
    }

    Random::get().seed(options.seed);
    if (options.unixTime) Clock::get().setUnixTime(*options.unixTime);

    // Components
    registerRenderComponents();
    registerPhysicsComponents();
    ComponentTypes::get().add<AudioSource>("audioSource");
}

// The services are freed by services_, whose destructor runs after this body.
Engine::~Engine() {
    // The game's objects go first, while every service that they use still stands.
    ui::Stage::get().clear();
    Scene::get().clear();
    Graveyard::get().clear();
}

void Engine::frame(double realSeconds) {
    Cover::get().up ? advanceCover(realSeconds) : advanceGame(realSeconds);
    // Raises or drops the cover between two turns, so that a frame's advance belongs wholly to the
    // game or wholly to the cover.
    followCover();
    JavaBridge::get().deliver();

    Audio::get().endFrame();
    Prefs::get().commit();
    Scene::get().forgetDestroyed();
    Graveyard::get().clear();
}

void Engine::followCover() {
    Cover& cover = Cover::get();
    if (cover.wanted == cover.up) return;
    const Touch& touch = Input::get().touch();
    // A held touch is cancelled first and the cover waits, so that the game gets another frame in
    // which to see the touch end.
    if (cover.wanted && touch.held()) return Input::get().report(TouchPhase::Canceled, touch.position);
    cover.up = cover.wanted;
    // Behaviours hear only of a change. If the host has focus, raising the cover tells them false
    // and dropping it true; if the host has already lost focus, they know, and hear nothing.
    // Pausing works the same way.
    if (focused_) announceFocus(!cover.up);
    if (!paused_) announcePause(cover.up);
}

void Engine::setFocused(bool focused) {
    focused_ = focused;
    // Under a cover the behaviours already count as unfocused, so the host's word is only kept,
    // for followCover to use when the cover drops.
    if (!Cover::get().up) announceFocus(focused);
}

void Engine::setPaused(bool paused) {
    paused_ = paused;
    if (!Cover::get().up) announcePause(paused);
}

void Engine::quit() { announce(&Behaviour::onApplicationQuit); }

void logStop(const std::filesystem::path& dataFolder, std::string_view message) {
    // A start may stop before the game has made its folder, as the game would have; if even that fails, there is no
    // log.
    std::error_code failure;
    std::filesystem::create_directories(dataFolder, failure);
    appendStopToLog(dataFolder / kLogFile, message);
}

}  // namespace engine
