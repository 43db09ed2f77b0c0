/*
 * Runs the splash on one damped value, which scales the logo up and lifts the black cover. A timer
 * started with the scene shows when the wait has grown long; from then on each frame moves the bar
 * towards what HotUpdate reports, and a repeating timer waits until the bar is full and no update
 * runs. Its callback turns the fade round, cancels itself and schedules the game scene.
 */
#include "framework/update/logo.h"

#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/core/timers.h"
#include "engine/scene/scene.h"
#include "engine/ui/package.h"
#include "engine/ui/stage.h"
#include "framework/update/hot_update.h"

using namespace engine;
using KV::Scripts::module::Game::HotUpdate;

namespace {

constexpr double kLoadingDelay = 2.5;
constexpr double kFirstCheckDelay = 0.1;
constexpr double kCheckPeriod = 0.05;
constexpr double kFadeOutTime = 0.2;
constexpr double kLeavingDelay = 0.7;

constexpr double kSmallestScale = 0.75;
/// Once it has all but arrived, the logo goes on swelling slowly.
constexpr double kArrived = 0.97;
constexpr double kSwellPerSecond = 0.02;
// Reached 7.5 s after the swelling begins (0.15 / 0.02).
constexpr double kMostSwell = 0.15;
constexpr double kMarkDegreesPerSecond = 350;

/// The progress of a scene that is ready and only waits to be let in, and the factor that makes a full bar of it.
constexpr double kReadyProgress = 0.9;
constexpr double kFillPerProgress = 1.11;
// A ready scene fills 0.9 * 1.11 = 0.999 of the bar, just above this. If a change to either factor
// took the product below 0.998, checkLoading() would go on waiting.
constexpr double kFullBar = 0.998;
constexpr double kProgressSmoothTime = 0.6;

}  // namespace

void logo::start() {
    Clock::get().timeScale = 1;
    Device::get().targetFrameRate = Device::kUsualFrameRate;

    const std::string stem = Device::get().assetsFolder / toLower(kPackage);
    Bundle description(stem + "_des.bundle");
    ui::Packages::get().add(kPackage, description, pictures_.emplace(stem + "_res.bundle"));
    canvas_ = &ui::Stage::get().root().add(ui::Packages::get().create(kPackage, "Canvas"));
    loadingMark_ = &canvas_->at("Parent/LoadingGroup/LoadingRound");
    progressImage_ = &canvas_->at<ui::Graphic>("Parent/LoadingGroup/LoadingBack/LoadingProgress");
    logoImage_ = &canvas_->at("Parent/Logo");
    blackFade_ = &canvas_->at("Parent/BlackFade");

    GameTimers::get().once(kLoadingDelay, {this, &logo::startLoading});
}

void logo::onDestroy() {
    if (canvas_) canvas_->dispose();
}

void logo::update() {
    const double elapsed = Clock::get().gameDelta();
    animateLogo(elapsed);
    loadingMark_->rotation = float(wrap(loadingMark_->rotation + kMarkDegreesPerSecond * elapsed, 360));
    if (!loading) return;
    loadingSmoothValue = smoothDamp(loadingSmoothValue, loadProgress(), loadingSmoothVel, kProgressSmoothTime, elapsed);
    progressImage_->amount = float(loadingSmoothValue * kFillPerProgress);
}

void logo::animateLogo(double elapsed) {
    // Off during the fade-out, so that the logo keeps its size while the cover darkens.
    if (logoAnimScale) {
        if (logoAnimValue > kArrived) logoScaleExtraVal += kSwellPerSecond * elapsed;
        // The swelling ends before a slow download has pushed the logo off the screen.
        logoScaleExtraVal = std::min(logoScaleExtraVal, kMostSwell);
        logoImage_->scale = Vec2(float(std::lerp(kSmallestScale, 1.0, logoAnimValue) + logoScaleExtraVal));
    }
    blackFade_->alpha = float(1 - logoAnimValue);
    // Comes last, so that the first frame shows the starting value 0: full black, and the logo at
    // 0.75.
    logoAnimValue = smoothDamp(logoAnimValue, logoAnimTarget, logoAnimVel, logoAnimTime, elapsed);
}

void logo::startLoading() {
    loading = true;
    GameTimers::get().repeat(kFirstCheckDelay, kCheckPeriod, {this, &logo::checkLoading});
}

double logo::loadProgress() const {
    const HotUpdate& hotUpdate = node().require<HotUpdate>();
    return kReadyProgress * (hotUpdate.updating() ? hotUpdate.progress() : 1);
}

void logo::checkLoading() {
    if (node().require<HotUpdate>().updating() || loadingSmoothValue * kFillPerProgress < kFullBar) return;
    logoAnimTarget = 0;
    logoAnimTime = kFadeOutTime;
    logoAnimScale = false;
    loading = false;
    canvas_->at("Parent/LoadingGroup").visible = false;
    GameTimers::get().cancel({this, &logo::checkLoading});
    // Leaves the cover 0.7 s to close, at a smoothing time of 0.2 s.
    GameTimers::get().once(kLeavingDelay, {this, [] { Scene::get().load(HotUpdate::kGameScene); }});
}
