/*
 * Turns the scrolling of an endless list into small turns of the aim, with a ratchet sound while
 * it moves. Scroll events reach CheckScrollPos, which keeps the position last heard in posY; poll
 * compares that with what it saw the time before, to find a wheel at rest.
 */
#include "modes/display/aim_scroller.h"

#include "engine/core/timers.h"
#include "engine/ui/stage.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;

AimScroller::AimScroller(ui::Group& view, mainScript& main) : main_(&main), list_(&view.at<ui::List>("dirBar/list")) {
    constexpr int kCells = 2;
    constexpr double kPollEvery = 0.1;
    list_->setVirtual(true);
    list_->setCount(kCells);
    list_->onScroll.add({this, &AimScroller::CheckScrollPos});
    list_->onScrollEnd.add({this, &AimScroller::stopSound});
    UiTimers::get().repeat(kPollEvery, kPollEvery, {this, &AimScroller::poll});
}

void AimScroller::close() {
    // Comes first to drop a wake-up of holdStill that is still due, which would otherwise add its
    // stage listener after ResetIsBack had removed it.
    UiTimers::get().cancelAllOf(*this);
    ResetIsBack();
    stopSound();
}

void AimScroller::holdStill() {
    constexpr double kDeafFor = 1;
    isBack = true;
    const auto wakeOnTouch = [this] { ui::Stage::get().onTouchBegin.add({this, &AimScroller::ResetIsBack}); };
    UiTimers::get().once(kDeafFor, {this, wakeOnTouch});
}

void AimScroller::ResetIsBack() {
    isBack = false;
    ui::Stage::get().onTouchBegin.remove({this, &AimScroller::ResetIsBack});
}

void AimScroller::CheckScrollPos() {
    // What the wheel did while deaf is forgotten: the next step is taken from where it was heard last.
    if (isBack) return;
    if (!std::exchange(isPlaySound, true)) {
        SoundManager& player = SoundManager::Instance();
        player.OnPlaySound(player.SoundConfig.GameScroll, true);
    }
    const double before = std::exchange(posY, list_->scrollPosition());
    if (posY == before) return;
    // In the first lesson the wheel turns one way only, and twice as fast.
    const bool firstLesson = LevelStaticData::get().isLevelMode && UserData::GetInstance().guideStatus.at(0) == 0;
    // In the first lesson the steps 1 and -1 become 0 and -2.
    main_->SmallChangeAngel((posY > before ? 1 : -1) - firstLesson);
}

void AimScroller::poll() {
    // The first poll after a move sees a new position and the second an equal one, so the sound
    // ends within about 0.2 seconds.
    if (std::exchange(polledAt_, posY) == posY) stopSound();
}

void AimScroller::stopSound() {
    if (std::exchange(isPlaySound, false)) SoundManager::Instance().OnStopSound();
}

}  // namespace KV::Scripts::module::Game
