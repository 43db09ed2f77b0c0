/*
 * Polls Q and R on each update to request the exit dialog and to reset its status, and logs that
 * status from the callback.
 */
#include "native/components/test.h"

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "native/sdk_manager.h"

using namespace engine;

void Test::update() {
    if (Input::get().pressed(Key::Q)) SDKManager::ShowExitGame({this, &Test::ExitPanelCallback});
    if (Input::get().pressed(Key::R)) {
        logInfo("还原设置");
        SDKManager::RevertExitStatus();
    }
}

void Test::ExitPanelCallback() { logError("是否已经打开退出：{}", SDKManager::GetExitStatus()); }
