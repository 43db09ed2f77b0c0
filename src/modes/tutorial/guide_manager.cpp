/*
 * Chooses the tutorial step for the selected level and opens the overlay that shows it. CheckGuide
 * prefers an overlay that already stands, and otherwise looks for a row whose task line is still
 * open. ShowGuide opens the overlay at once or through a timer owned by the manager.
 */
#include "modes/tutorial/guide_manager.h"

#include "engine/core/timers.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/tables/csv_loader.h"

namespace KV::Scripts::module::Game {

void GuideManager::CheckGuide() {
    // A delayed step from an earlier call must not open its overlay on top of what is chosen now.
    engine::UiTimers::get().cancelAllOf(*this);
    const int level = LevelStaticData::get().selectLevel + 1;
    // The overlay comes back by itself, once the new display has its controls.
    if (guideSp && guideSp->canBeDoneIn(level)) return guideSp->withdraw();
    if (guideSp) guideSp->dispose();

    for (const GuideCSV& row : CSVLoader::GetCSV<GuideCSV>()) {
        // Task lines count from 1 and their status from 0; status 0 means open. The first row that
        // fits wins, so the order of the table matters.
        if (row.Level == level && UserData::GetInstance().guideStatus.at(row.TaskLine - 1) == 0) return ShowGuide(row);
    }
}

void GuideManager::leaveLevels() {
    constexpr int kNoLevel = 0;
    if (guideSp && !guideSp->canBeDoneIn(kNoLevel)) guideSp->dispose();
}

void GuideManager::ShowGuide(const GuideCSV& row) {
    // The row is captured by value because the timer may run after this call has returned.
    const auto build = [this, row] { guideSp = &openScreen<GuideSp>(row); };
    if (row.DelayTime == 0) return build();
    engine::UiTimers::get().once(row.DelayTime, {this, [build] {
                                                     if (GuideSp::runningLevel()) build();
                                                 }});
}

}  // namespace KV::Scripts::module::Game
