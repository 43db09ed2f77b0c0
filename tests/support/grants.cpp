/*
 * Brings a newly started game to the brink of a purchase, a win, a sign-in or a gift. Each entry
 * of the table pairs a name with a function that taps its way along widget paths, or first clears
 * a level with placed balls. The functions stop short of the grant, and the caller runs the frames
 * that bring it.
 */
#include "support/grants.h"

#include "engine/core/input.h"
#include "playtest/table_play.h"
#include "playtest/widgets.h"

namespace {
using namespace playtest;

/// Enough for a screen to slide in, and for the click guard.
constexpr double kPause = 0.6;

/// The last tap's release is left for the next frame.
void tapThrough(Driver& driver, const std::vector<std::string>& paths) {
    driver.waitForGameScene();
    for (const std::string& path : paths) {
        driver.wait(kPause);
        const engine::Vec2 point = pointToTap(path);
        driver.touch(engine::TouchPhase::Began, point);
        engine::Input::get().report(engine::TouchPhase::Ended, point);
    }
}

/// Pots the first level's balls straight into a side pocket, and leaves the last one rolling.
void clearTheTable(Driver& driver) {
    driver.waitForGameScene();
    startMatch(GAME_MODE::Level, MODE_TYPE::SINGLE_PLAYER, 1);
    for (bool more = true; more;) {
        settle(driver);
        // Read before the shot, so the round that finds two balls still plays its shot and then
        // ends the loop without settling. From three balls, with the first one potted, that makes
        // two shots.
        more = ballsOnTable().size() > 2;
        placeBall(ballsOnTable().back().number, 10, 0);
        placeBall(0, 6, 0);
        aim(driver, 90);
        shoot(0.15);
    }
}

void claimTheWin(Driver& driver) {
    clearTheTable(driver);
    settle(driver);
    tapThrough(driver, {"WinUI/view/btn"});
}

}  // namespace

const std::vector<Grant>& allGrants() {
    // Built once and kept, so references to its entries stay valid. The lambdas must capture
    // nothing, as setGoing is a plain function pointer.
    static const std::vector<Grant> kGrants = {
        {"BuyingAnItem",
         [](Driver& d) {
             tapThrough(d, {"LoginUI/mallBtn", "ShopUI/list1/0/buyBtn"});
         }},
        {"BuyingACue",
         [](Driver& d) {
             tapThrough(d, {"LoginUI/mallBtn", "ShopUI/permanentTab", "ShopUI/list2/list/0/buyBtn"});
         }},
        {"BuyingDiamonds",
         [](Driver& d) {
             tapThrough(d, {"LoginUI/diamBtn", "MallUI/View/list1/list1/0/buyBtn", "Desktop/card/pay"});
         }},
        {"WinningALevel", clearTheTable},
        {"ClaimingAWin", claimTheWin},
        {"SigningIn",
         [](Driver& d) {
             tapThrough(d, {"LoginUI/sign", "DisposableUI/mainView/receive"});
         }},
        {"TakingAGift",
         [](Driver& d) {
             tapThrough(d, {"LoginUI/giftBtn", "ADGiftUI/view/btn"});
         }},
        {"Updating", [](Driver&) {}, true},
    };
    return kGrants;
}
