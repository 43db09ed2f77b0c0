#include "modes/level/campaign.h"

#include "engine/scene/scene.h"
#include "framework/levels/level_manager.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"
#include "match/main_script.h"
#include "modes/map/enter_level_ui.h"
#include "modes/map/level_into_ui.h"

namespace KV::Scripts::module::Game {

void recordWin(int stars) {
    if (!engine::sceneObject("LevelManager").require<LevelManager>().LevelName.empty()) return;
    UserData& user = UserData::GetInstance();
    LevelStaticData& chosen = LevelStaticData::get();
    const bool unlocked = chosen.cityIndex < std::ssize(user.LevelData) &&
                          chosen.iconIndex < std::ssize(user.LevelData[chosen.cityIndex]);
    if (!unlocked) return;
    user.SetLevelData(chosen.cityIndex, chosen.iconIndex, stars);

    const int newestChapter = int(user.LevelData.size()) - 1;
    const int newestInChapter = int(user.LevelData.back().size()) - 1;
    if (chosen.cityIndex == newestChapter && chosen.iconIndex + 1 != newestInChapter) return;
    user.AddLevel();
    chosen.cityIndex = newestChapter;
    chosen.iconIndex = newestInChapter;
    chosen.selectLevel = user.level;
}

void goToNextLevel(mainScript& main) {
    int total = 0;
    for (const ChapterCSV& chapter : CSVLoader::GetCSV<ChapterCSV>()) total += chapter.chapterNumber;
    const int newest = UserData::GetInstance().level;
    if (newest + 1 < total && LevelStaticData::get().selectLevel == newest) {
        openScreen<LevelIntoUI>().main = &main;
        return;
    }

    EventManager::GetInstance().DispatchEvent("WinUIDispose");
    EventManager::GetInstance().DispatchEvent("GoldWinUIDispose");
    goToLevelMap(main);
}

void goToLevelMap(mainScript& main) { openScreen<EnterLevelUI>().main = &main; }

}  // namespace KV::Scripts::module::Game
