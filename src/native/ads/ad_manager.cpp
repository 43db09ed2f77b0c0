// ADManager: ads.
#include "native/ads/ad_manager.h"

#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/ui/stage.h"
#include "native/extend/sound.h"

namespace Zr {
using namespace engine;
namespace {

constexpr double kReadinessInterval = 1;

struct Pixels {
    int width, height, x, y;
};

// Scales by screen over window, each axis on its own: a 960 by 640 window on a 1920 by 1280 screen
// doubles everything, so 300 by 50 at 10, 20 becomes 600 by 100 at 20, 40.
std::optional<Pixels> toPixels(const AdArea& area, std::string_view logPrefix) {
    logInfo("winSizeW:{} winSizeH:{}", area.winSize.x, area.winSize.y);
    if (!(area.winSize.x > 0 && area.winSize.y > 0)) return std::nullopt;
    const PixelSize screen = Device::get().screenSize;
    const Vec2 scale = Vec2(screen) / area.winSize;
    const PixelSize size = scale * area.rect.size;
    const PixelSize corner = scale * area.rect.origin;
    logInfo("{} w: {}  h:{}  x:{}  y:{}, {},{}", logPrefix, size.x, size.y, corner.x, corner.y, screen.x, screen.y);
    return Pixels{size.x, size.y, corner.x, corner.y};
}

}  // namespace

void ADPc::OpenAd(Text name) { ADManager::Instance()->VideoCallBack(name + "#true#1000#test-ad#headline#video"); }

bool ADManager::receive(Text method, Text text) {
    return route(method, text,
                 {{"VideoCallBack", &ADManager::VideoCallBack},
                  {"AdClicked", &ADManager::AdClicked},
                  {"PayCallBack", &ADManager::PayCallBack},
                  {"LostPayListUpdate", &ADManager::LostPayListUpdate}});
}

bool ADManager::IsAdReady(Text adName) {
    const Device& device = Device::get();
    if (device.platform == Platform::WindowsEditor) return true;
    return device.networkReachable && mInterface->IsAdReady(adName);
}

void ADManager::OpenAd(Text adName, ADCallback callback) {
    logInfo("ADManger OpenAd : {}", adName);
    if (!IsAdReady(adName)) return callback(ADResult::NotReady, {});
    if (callback) {
        Extend::Sound::SoundMute();
        // Registered before the ad opens, because ADPc answers from inside its own OpenAd and an
        // answer that finds nobody waiting is dropped.
        AddCallBackFun(adName, std::move(callback));
    }
    mInterface->OpenAd(adName);
}

void ADManager::AddCallBackFun(Text positionName, ADCallback callback) {
    if (!callback) throw std::invalid_argument("AddCallBackFun callBackFun is null !");
    callFunDt[positionName].push_back(std::move(callback));
}

void ADManager::VideoCallBack(Text param) {
    const auto answer = ADParam::parse(param);
    if (!answer) return logMalformedAnswer("VideoCallBack");
    // Taken out first, so that a callback can open its placement again.
    const auto waiting = callFunDt.extract(answer->GetPositionName());
    if (!waiting) return;
    // Sound returns only when no placement is still waiting: of two open videos, the first answer
    // leaves the game silent. It comes before the callbacks, so one that opens another ad can mute
    // the game again.
    if (callFunDt.empty()) Extend::Sound::SoundOpen();
    for (const ADCallback& callback : waiting.mapped()) guarded([&] { callback(answer->GetResult(), *answer); });
}

void ADManager::CloseAd(Text adName) {
    logInfo("ADManger CloseAd : {}", adName);
    // Taking the entry out frees the placement for another wait. Its handle can be empty when the
    // routine has already ended, and then there is nothing to stop.
    if (const auto waiting = ysEnumDics.extract(adName); waiting && waiting.mapped()) waiting.mapped()->stop();
    mInterface->CloseAd(adName);
}

void ADManager::OpenAd(Text adName, const AdArea& area) {
    if (const auto px = toPixels(area, "")) OpenAd(adName, px->width, px->height, px->x, px->y);
}

void ADManager::OpenYsAd(Text adName, const AdArea& area) {
    if (const auto px = toPixels(area, "openYsAd:")) OpenYsAd(adName, px->width, px->height, px->x, px->y);
}

const ui::Group* ADManager::findRootCanvas(const ui::Widget& rect) {
    const ui::Widget* top = &rect;
    while (top->parent()) top = top->parent();
    const ui::Group& root = ui::Stage::get().root();
    return top == &root ? &root : nullptr;
}

AdArea ADManager::ConvertNativeParam(const ui::Widget& rect) {
    const ui::Group* canvas = findRootCanvas(rect);
    if (!canvas) return {.winSize = {0, 0}};
    // The whole canvas in the widget's units, seen from the widget's corner. For a widget at 100,
    // 50 drawn at double size on a 960 by 640 canvas, the window is 480 by 320 with origin -50,
    // -25, so the negated origin puts the widget at 50, 25.
    const Rect window = rect.toRoot().inverse().bounds(canvas->area());
    const AdArea area{{Vec2(0) - window.origin, rect.size()}, window.size};
    logInfo("ConvertNativeParam: width:{} height:{} x:{} y:{} winWidth:{} winHeight:{}", area.rect.size.x,
            area.rect.size.y, area.rect.origin.x, area.rect.origin.y, area.winSize.x, area.winSize.y);
    return area;
}

// Takes both arguments by value, since the coroutine can outlive the call that started it.
Routine ADManager::ExecuteWhenAdReady(std::string positionName, Action callback) {
    while (!IsAdReady(positionName)) co_await waitSeconds(kReadinessInterval);
    logInfo("ExecuteWhenAdReady callback");
    callback();
}

void ADManager::OpenYsAdWhenReady(const ui::Widget& rect, Text positionName) {
    whenReady(positionName, [=, this, widget = Handle<const ui::Widget>(&rect)] {
        // Given up before the widget is tested, so the placement is free again even when the
        // widget has gone during the wait.
        ysEnumDics.erase(positionName);
        if (widget) OpenYsAd(*widget, positionName);
    });
}

void ADManager::OpenYsAdWhenReady(Text positionName, const AdArea& area) {
    whenReady(positionName, [=, this] { OpenYsAd(positionName, area); });
}

void ADManager::whenReady(Text positionName, Action open) {
    // The empty entry reserves the placement before the routine starts, so a second request is
    // turned away for as long as it stands.
    if (!ysEnumDics.try_emplace(positionName).second) return logWarning("Don't open same positionName repeated!");
    const auto routine = startRoutine(ExecuteWhenAdReady(positionName, std::move(open)));
    // One that was ready has ended already, and may have given up its entry.
    if (routine) ysEnumDics[positionName] = routine;
}

}  // namespace Zr
