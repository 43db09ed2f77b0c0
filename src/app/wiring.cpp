/*
 * Registers the game's components under the names by which scene content asks for them, and
 * supplies what some of them need from outside. Most types are added by name alone, while
 * hotUpdate and mainScript get factories that pass in their dependencies. startCheck is one of
 * these: it turns a request for a check into a run of the separate check program.
 */
#include "app/wiring.h"

#include "app/checks/check.h"
#include "app/settings.h"
#include "app/table_host.h"
#include "engine/scene/template.h"
#include "framework/levels/level_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/time/login_time.h"
#include "framework/update/hot_update.h"
#include "framework/update/logo.h"
#include "match/balls/rotate_ball.h"
#include "match/legacy/ball_indicators.h"
#include "match/legacy/high_scores.h"
#include "match/legacy/scene_aids.h"
#include "match/main_script.h"
#include "match/props/level_props.h"
#include "match/table/table_model.h"
#include "native/android_manager.h"
#include "native/components/ga_init.h"
#include "native/components/sdk_buttons.h"
#include "native/components/test.h"
#include "native/promo/promo_files.h"
#include "screens/gifts/capsule_mixer.h"

namespace app {
namespace {

// The caller owns the returned Program. The paths, both limits and the output come from the
// request; the program's own path comes from the settings code.
std::unique_ptr<engine::Program> startCheck(const update::CheckRun& run) {
    std::vector<std::string> arguments{run.view, run.scratch};
    // The marker divides the two fixed paths from the list of bundles. With bundles a and b the
    // arguments are view, scratch, marker, a, b. An empty list still sends the marker, which keeps
    // it distinct from no list at all.
    if (run.fresh) {
        arguments.emplace_back(kFreshBundles);
        arguments.insert(arguments.end(), run.fresh->begin(), run.fresh->end());
    }
    return std::make_unique<engine::Program>(engine::ProgramCall{.file = checkProgram(),
                                                                 .arguments = std::move(arguments),
                                                                 .timeLimit = run.seconds,
                                                                 .processorLimit = run.processorSeconds,
                                                                 .output = run.output});
}

}  // namespace

void registerComponents() {
    engine::ComponentTypes& types = engine::ComponentTypes::get();
    // A factory is used because HotUpdate takes three functions: the Android set-up, the check and
    // the promotion's giving way. They are handed over here, not called.
    types.add("hotUpdate", [](const engine::Element&, engine::Bundle&) {
        return std::make_unique<KV::Scripts::module::Game::HotUpdate>(&AndroidManager::Init, &startCheck,
                                                                      &promo::giveWay);
    });
    types.add<logo>("logo");
    types.add<KV::Scripts::module::Game::LoginTime>("loginTime");

    types.add<KV::Scripts::module::Game::LevelManager>("levelManager");
    types.add<SoundManager>("soundManager");

    types.add<match::TableModel>("table");
    types.add<rotateBall>("rotateBall");
    types.add<CollectTrigger>("collectTrigger");
    types.add<LightSplash>("lightSplash");
    // Each mainScript owns a new GameTableHost, so two tables would not share one. This is where
    // the table meets the screens above it.
    types.add("mainScript", [](const engine::Element&, engine::Bundle&) {
        return std::make_unique<mainScript>(std::make_unique<GameTableHost>());
    });
    types.add<kzHighScoresScript>("kzHighScoresScript");

    types.add<KV::Scripts::module::Game::TestGogo>("testGogo");
    types.add<KV::Scripts::module::Game::TestBall>("testBall");

    types.add<GAInit>("gaInit");
    types.add<FeedBack>("feedBack");
    types.add<MoreGame>("moreGame");
    types.add<VideoWait>("videoWait");

    // Developer aids, which no scene that ships places
    types.add<Test>("test");
    types.add<match::Test2>("test2");
}

}  // namespace app
