/*
 * A bot plays the first eight campaign levels to three stars each, and a second launch then checks
 * that the progress was stored.
 */
#include "framework/player/user_data.h"
#include "journey.h"
#include "support/campaign_bot.h"

namespace {
using KV::Scripts::module::Game::UserData;

using Campaign = Journey;

/// These have every type of level among them.
TEST_F(Campaign, TheFirstLevelsAreMasteredInOrderAndStaySo) {
    constexpr int kLevels = 8, kMostTries = 20;
    launch(CampaignBot::newcomer());
    CampaignBot bot(*player);
    for (int level = 1; level <= kLevels; ++level) ASSERT_EQ(bot.master(level, kMostTries).stars, 3) << level;

    launch();
    EXPECT_EQ(UserData::GetInstance().level, kLevels);
    // The ninth entry is the next level, open but still without stars.
    EXPECT_THAT(UserData::GetInstance().LevelData.at(0), testing::ElementsAre(3, 3, 3, 3, 3, 3, 3, 3, 0));
}

}  // namespace
