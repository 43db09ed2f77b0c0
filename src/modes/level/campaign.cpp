/*
 * Keeps the player's progress after a won level and picks the screen that follows. recordWin
 * stores the stars and may move the choice in LevelStaticData; goToNextLevel then compares that
 * choice with the player's level to open either the entry dialog or the map.
 */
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
    const LevelPlace won{chosen.cityIndex, chosen.iconIndex};
    // The chapter is tested first because the second test uses it as an index. A chapter with 5
    // entries accepts places 0 to 4.
    const bool unlocked =
        won.chapter < std::ssize(user.LevelData) && won.inChapter < std::ssize(user.LevelData[won.chapter]);
    if (!unlocked) return;
    // Read before the stars are stored, since storing them can move nextLevel on.
    const LevelPlace before = user.nextLevel();
    user.SetLevelData(won.chapter, won.inChapter, stars);

    // The choice moves on to the level to play next, unless an older level of its chapter was won.
    const LevelPlace next = user.nextLevel();
    const bool justBefore = won.chapter == next.chapter && won.inChapter + 1 == next.inChapter;
    // Say the next level is place 4 of chapter 1, before and after the win. Winning place 2 of
    // that chapter returns here and the choice stays; winning place 3, or a level of chapter 0,
    // goes on.
    if (won != before && won.chapter >= next.chapter && !justBefore) return;
    user.AddLevel();
    chosen.cityIndex = next.chapter;
    chosen.iconIndex = next.inChapter;
    chosen.selectLevel = user.level;
}

void goToNextLevel(mainScript& main) {
    int total = 0;
    for (const ChapterCSV& chapter : CSVLoader::GetCSV<ChapterCSV>()) total += chapter.chapterNumber;
    const int next = UserData::GetInstance().level;
    // recordWin leaves selectLevel equal to the player's level when it moves the choice on.
    if (next + 1 < total && LevelStaticData::get().selectLevel == next) {
        openScreen<LevelIntoUI>().main = &main;
        return;
    }

    EventManager::GetInstance().DispatchEvent("WinUIDispose");
    EventManager::GetInstance().DispatchEvent("GoldWinUIDispose");
    goToLevelMap(main);
}

void goToLevelMap(mainScript& main) { openScreen<EnterLevelUI>().main = &main; }

}  // namespace KV::Scripts::module::Game
