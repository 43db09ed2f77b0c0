/*
 * Fills the versus screen once its layout is ready: a fresh opponent first, then names and titles,
 * then both cues in white light. Disposing of the screen puts the ambient light back.
 */
#include "modes/versus/pvp_begin_ui.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"
#include "modes/shared/contestants.h"

namespace KV::Scripts::module::Game {
using namespace engine;

PVPBeginUI::PVPBeginUI(mainScript& table) : main(&table) {
    createUIAsync("GameUI", "PVPBeginUI", {this, &PVPBeginUI::onReady});
}

void PVPBeginUI::onReady() {
    constexpr double kTipToTheRight = 90, kEffectScale = 100;
    playEffect(&SoundConfig::PVPMatch);
    // Comes before anything that shows the opponent, whose cue is read from the same
    // LevelStaticData below.
    LevelStaticData::ResetAIInfo();
    showContestants(*mainView, *main);
    showTitles(*mainView);

    const UserData& user = UserData::GetInstance();
    const LevelStaticData& opponent = LevelStaticData::get();
    showCue("myRod", user.GetCurrentRod(), kTipToTheRight, user.CurEquip->Config.name, user.CurEquip->Config.score);
    showCue("playerRod", opponent.PlayerRodResId, -kTipToTheRight, opponent.PlayerRodName, opponent.PlayerRodLevel);
    showEffect("FX_VS", "FX_VS", kEffectScale);
    Scene::get().ambientLight = kWhite;
}

// The holder's name also finds its two labels: "myRod" leads to "myRodName" and "myRodLevel", and
// grade 3 shows the picture "score3".
void PVPBeginUI::showCue(const std::string& holder, const std::string& model, double yaw, const std::string& name,
                         int grade) {
    constexpr double kCueScale = 40;
    showEffect(holder, model, kCueScale).setLocalEuler({0, yaw, 0});
    mainView->at(holder + "Name").setText(name);
    mainView->at<ui::Loader>(holder + "Level").setPicture("Icon", fmt::format("score{}", grade));
}

void PVPBeginUI::dispose() {
    constexpr Color kTableLight{0.68f, 0.68f, 0.68f, 1};
    // A fixed value rather than one saved in onReady, so closing before the layout is ready sets
    // the same light.
    Scene::get().ambientLight = kTableLight;
    BaseSprite::dispose();
}

}  // namespace KV::Scripts::module::Game
