/*
 * Carries a screen from building to disposal. createUIAsync registers the package on first use,
 * adds the view to the screen layer and reaches becomeReady at once or through a timer. timeList
 * and listening_ record what the screen has scheduled and joined, so that dispose can undo it.
 */
#include "framework/screen/base_sprite.h"

#include <set>

#include "engine/core/timers.h"
#include "engine/ui/holder.h"
#include "engine/ui/package.h"
#include "framework/resources/res_manager.h"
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

}  // namespace

ui::Group& ScreenView::operator*() const {
    // A view that is disposed but not yet freed still passes, which is why the test is not for
    // Live.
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
    if (isPlaySound) playEffect(&SoundConfig::PopUp);

    if (options.isDelay) {
        // Goes through the screen's own timer list, so disposing the screen before the tick
        // cancels the ready handler too.
        doOnce(0, {this, &BaseSprite::becomeReady});
    } else {
        becomeReady();
    }
}

void BaseSprite::becomeReady() {
    AddEvents();
    // AddEvents may have disposed the screen, and then the handler must not run. The member is
    // emptied first, so the handler runs once.
    if (!hasDispose()) std::exchange(call, {})();
}

void BaseSprite::dispose() {
    // Marked first, so that listen and doNum do nothing if RemoveEvents calls them during the
    // teardown.
    markDisposed();
    clearAllTime();
    RemoveEvents();
    for (const auto& [name, listener] : std::exchange(listening_, {})) {
        EventManager::GetInstance().RemoveEventListener(name, listener);
    }
    // Hands the screen to the graveyard if the layer manager owns it already; one disposed in its
    // constructor is buried later by own. The lines below still use members, so the object must
    // outlive this call.
    LayerManager::getInst().buryDisposed();
    if (mainView) mainView->dispose();
    if (isPlaySound) playEffect(&SoundConfig::PopDown);
}

void BaseSprite::listen(const std::string& eventName, const Event_CallBack& listener) {
    if (hasDispose()) return;
    listening_.emplace_back(eventName, listener);
    EventManager::GetInstance().AddEventListener(eventName, listener);
}

Node& BaseSprite::showEffect(std::string_view holderPath, const std::string& effect, double scale) {
    Node& instance = KV::ResManager::GetEffect(effect, scale);
    mainView->at<ui::Holder>(holderPath).setContent(instance);
    return instance;
}

void BaseSprite::SetActive(bool value) {
    if (mainView) mainView->visible = value;
}

void BaseSprite::doLoop(double interval, const CallBack& callback) { doNum(interval, Timers::kEndless, callback); }

void BaseSprite::doNum(double interval, int num, const CallBack& callback) {
    if (hasDispose()) return;
    UiTimers& timers = UiTimers::get();
    // Drops an equal callback, which is about to be added again, and those whose timers have run
    // out, so the list does not grow with finished timers.
    std::erase_if(timeList, [&](const CallBack& each) { return each == callback || !timers.pending(each); });
    timeList.push_back(callback);
    timers.repeat(interval, interval, callback, num);
}

void BaseSprite::clearTimer(const CallBack& callback) {
    UiTimers::get().cancel(callback);
    std::erase(timeList, callback);
}

void BaseSprite::clearAllTime() {
    // Loops over a list moved out of the member, because clearTimer erases from timeList.
    for (const CallBack& callback : std::exchange(timeList, {})) clearTimer(callback);
}
