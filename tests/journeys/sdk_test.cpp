/*
 * Plays the SDK's side of two exchanges: a payment result that comes more than once, and a reward
 * video shown while balls roll.
 */
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "journeys/journey.h"
#include "native/sdk_manager.h"

using namespace KV::Scripts::module::Game;

TEST_F(Journey, APaymentThatTheSdkRepeatsIsCreditedOnce) {
    for (int run = 0; run < 2; ++run) {
        launch();
        ask("settle");
        // Both deliveries in both runs name order 1. In the second run the balance still equals
        // one pack, because the credited order outlasts the relaunch.
        for (int repeat = 0; repeat < 2; ++repeat) {
            ask("sdk ADManager PayCallBack PaySuccess$3|order 1");
            EXPECT_EQ(UserData::GetInstance().diamond, CSVLoader::GetCSV<ShopDiamondCSV>()[3].diamonds);
        }
    }
    EXPECT_EQ(engine::Prefs::get().getString("cachedOrderSet"), "order 1|");
}

TEST_F(Journey, RollingBallsWaitForAVideo) {
    launch({.settings = {.channel = "vivo"}});
    for (const char* command : {"settle", "start 0 1", "settle", "aim 0", "shoot 1", "wait 0.5"}) ask(command);
    bool watched = false;
    SDKManager::ShowVideo("revive_video", [&](bool result) { watched = result; });
    player->frame();

    const std::string rolling = ask("state");
    ask("settle");
    player->wait(5);
    player->tap("Desktop/card/finish");
    EXPECT_TRUE(watched);
    // Five seconds pass under the video without moving a ball.
    EXPECT_EQ(ask("state"), rolling);
    player->wait(0.1);
    EXPECT_NE(ask("state"), rolling);
}
