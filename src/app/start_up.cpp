/*
 * Starts the music on waking, then prepares the game's data on start.
 */
#include "app/start_up.h"

#include "framework/player/user_data.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"

namespace app {
using namespace KV::Scripts::module::Game;

void StartUp::awake() {
    SoundManager& sounds = SoundManager::Instance();
    sounds.OnPlayMusic(sounds.SoundConfig.UIBGM, true);
}

void StartUp::start() {
    // The tables come first, then the player's record and the shared packages; the greeting opens
    // once all of those calls have returned.
    CSVLoader::LoadCSV();
    UserData::GetInstance().Init();
    UIPackageLoader::AddPackage("Icon");
    UIPackageLoader::AddPackage("CommonUI");
    openScreen<TipsUI>("欢迎来到台球厅，祝你一杆清台！");
}

}  // namespace app
