#include "native/areas/cash_manager.h"

#include "engine/core/strings.h"
#include "native/answers.h"

namespace Zr {

bool CashManager::receive(Text method, Text text) {
    return route(method, text, {{"GetCashInfoCallBack", &CashManager::GetCashInfoCallBack}});
}

void CashManager::GetCashInfoCallBack(Text param) {
    if (!getRedPacketInfoCallFun) return;
    const auto parts = engine::split(param, '#');
    if (parts.size() < 3) return logMalformedAnswer("GetCashInfoCallBack");
    std::exchange(getRedPacketInfoCallFun, {})(parts[2] == "0", parts[0]);
}

}  // namespace Zr
