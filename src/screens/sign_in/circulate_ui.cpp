/*
 * Builds the repeating week's panel on the shared sign-in screen, with a list sized by the number
 * of rewards on the last day.
 */
#include "screens/sign_in/circulate_ui.h"

#include "engine/ui/list.h"

namespace KV::Scripts::module::Game {
using namespace engine;

CirculateUI::CirculateUI() {
    // The week may just have started again.
    vo.saveIndex();
    open("CirculateUI", vo);
}

void CirculateUI::showBigReward() {
    auto& list = mainView->at<ui::List>("mainView/bigRewardList");
    // Captures the day by value, so it does not point into rows that Dispose clears.
    list.itemRenderer = [day = vo.lastDay()](int, ui::Group& cell) {
        showReward(cell, day, CirculateVo::bigRewardUrl(parseRewards(day.rewards).at(0).id));
        cell.controller("c1").setPage(1);
    };
    list.setCount(vo.GetBigRewardItemCount());
}

}  // namespace KV::Scripts::module::Game
