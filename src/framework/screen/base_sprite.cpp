#include "framework/screen/base_sprite.h"

#include <set>

#include "engine/core/timers.h"
#include "engine/ui/package.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"

using namespace engine;

namespace {

struct RegisteredPackages : Service<RegisteredPackages> {
    std::set<std::string> arr;

    void need(const std::string& package) {
        if (arr.insert(package).second) UIPackageLoader::AddPackage(package);
    }
};

void play(std::string SoundConfig::*role) {
    SoundManager& sounds = SoundManager::Instance();
    sounds.OnPlaySound(sounds.SoundConfig.*role);
}

}  // namespace

ui::Group& ScreenView::operator*() const {
    if (!life_ || *life_ == Life::Freed) throw std::logic_error("the screen has no view");
    return *view_;
}

BaseSprite::~BaseSprite() {
    // A constructor that failed must leave nothing behind either.
    clearAllTime();
    if (mainView) mainView->dispose();
}

void BaseSprite::createUIAsync(const std::string& packgeName, const std::string& uiName, CallBack callback,
                               const ScreenOptions& options) {
    call = std::move(callback);
    isPlaySound = options.isPlaySound;
    RegisteredPackages::get().need(packgeName);

    ui::Group& layer = LayerManager::getInst().getLayer(LayerManager::kScreenLayer);
    mainView = ScreenView(layer.add(ui::Packages::get().create(packgeName, uiName)));
    if (options.isMatch) mainView->fillParent();
    mainView->visible = options.isVisible;
    if (isPlaySound) play(&SoundConfig::PopUp);

    if (options.isDelay) {
        doOnce(0, {this, &BaseSprite::becomeReady});
    } else {
        becomeReady();
    }
}

void BaseSprite::becomeReady() {
    AddEvents();
    if (!hasDispose()) std::exchange(call, {})();
}

void BaseSprite::dispose() {
    markDisposed();
    clearAllTime();
    RemoveEvents();
    LayerManager::getInst().buryDisposed();
    if (mainView) mainView->dispose();
    if (isPlaySound) play(&SoundConfig::PopDown);
}

void BaseSprite::SetActive(bool value) {
    if (mainView) mainView->visible = value;
}

void BaseSprite::doLoop(double interval, const CallBack& callback) { doNum(interval, Timers::kEndless, callback); }

void BaseSprite::doNum(double interval, int num, const CallBack& callback) {
    if (hasDispose()) return;
    UiTimers& timers = UiTimers::get();
    std::erase_if(timeList, [&](const CallBack& each) { return each == callback || !timers.pending(each); });
    timeList.push_back(callback);
    timers.repeat(interval, interval, callback, num);
}

void BaseSprite::clearTimer(const CallBack& callback) {
    UiTimers::get().cancel(callback);
    std::erase(timeList, callback);
}

void BaseSprite::clearAllTime() {
    for (const CallBack& callback : std::exchange(timeList, {})) clearTimer(callback);
}
