#include "native/areas/pay_manager.h"

#include "engine/core/strings.h"
#include "engine/ui/stage.h"
#include "native/answers.h"
#include "native/extend/sys.h"

namespace Zr {

void PayManager::ShowExitPanel() {
    if (IsSupportExit()) return OpenExitGame();
    for (const auto& canvas : engine::ui::Stage::get().root().children()) {
        if (auto* panel = Extend::Sys::FindChild(*canvas, "ExitPanel")) panel->visible = true;
    }
}

PayBase& PayManager::awaiting(const PayCallback& done) {
    payCallFun = done;
    return *mInterface;
}

bool PayManager::receive(Text method, Text text) {
    return route(method, text, {{"PayCheckCallBack", &PayManager::PayCheckCallBack}});
}

void PayManager::PayCheckCallBack(Text param) {
    if (!payCallFun) return;
    const auto parts = engine::split(param, '#');
    const auto code = engine::parseInt(parts[0]);
    if (!code || parts.size() < 2) return logMalformedAnswer("PayCheckCallBack");
    std::exchange(payCallFun, {})(parts[1], *code);
}

}  // namespace Zr
