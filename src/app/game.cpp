/*
 * Joins the engine to the game's components, native services and settings, and passes the host's
 * calls on to it. The constructor does the joining and asks for the first scene last. After that,
 * frame advances the engine, and draw gathers the stage into a new list for the renderer.
 */
#include "app/game.h"

#include "app/native_wiring.h"
#include "app/player_popups.h"
#include "app/wiring.h"
#include "desktop/offline_services.h"
#include "engine/core/errors.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/stage.h"
#include "framework/init_data.h"
#include "framework/service_addresses.h"
#include "framework/update/local_content.h"

namespace app {
using namespace engine;
namespace {

constexpr const char* kFirstScene = "StartUp";

EngineOptions withVersion(EngineOptions options) {
    options.applicationVersion = KV::Scripts::module::Game::InitData::version;
    return options;
}

}  // namespace

// The settings are kept first, and the body then reads them from the member, as the parameter has
// been moved from.
Game::Game(EngineOptions options, Settings settings)
    : settings_(std::move(settings)), engine_(withVersion(std::move(options))) {
    registerComponents();
    connectNativeServices(settings_.channel, settings_.promoService);
    connectPlayerPopups();
    ServiceAddresses::get().resourceServer = settings_.resourceServer;
    ServiceAddresses::get().timeService = settings_.timeService;
    ServiceAddresses::get().scoreService = settings_.scoreService;
    ServiceAddresses::get().scoreSecret = settings_.scoreSecret;
    ServiceAddresses::get().promoService = settings_.promoService;
    ServiceAddresses::get().links = settings_.links;
    desktop::answerOfflineServices();
    // Comes last, so that the component names and service addresses are in place when the scene is
    // asked for.
    Scene::get().load(kFirstScene);
}

void Game::frame(double realSeconds) {
    try {
        engine_.frame(realSeconds);
    } catch (const FatalError& stop) {
        // Noting the stop does not end it: the rethrow still hands it to the host. Other
        // exceptions pass by without a note.
        update::LocalContent().noteStop(stop);
        throw;
    }
}

void Game::draw(Renderer& renderer) {
    DrawList list;
    ui::Stage::get().draw(list);
    renderer.draw(list);
}

}  // namespace app
