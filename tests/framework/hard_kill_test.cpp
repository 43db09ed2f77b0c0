// A real process buys items, frame after frame, until it is killed at a random moment.
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "engine/core/random.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "support/test_engine.h"

namespace {
using namespace KV::Scripts::module::Game;

constexpr int kKills = 200;
constexpr int kFortune = 900'000'000;
constexpr int kLongestLifeInMicroseconds = 3000;

/// A run of the game on a data folder that outlives it.
struct Launch {
    explicit Launch(const std::filesystem::path& data) : game({.dataFolder = data, .assetsFolder = shippedContent()}) {
        CSVLoader::LoadCSV();
        user.Init();
    }

    engine::Engine game;
    UserData& user = UserData::GetInstance();
};

int priceOf(int item) { return CSVLoader::GetCSV<ItemCSV>()[item].price; }

class HardKills : public testing::Test {
protected:
    HardKills() {
        Launch launch(data_.path());
        launch.user.AddGold(kFortune, rewardFrom("a test"));
        launch.game.frame(TestEngine::kFrame);
    }

    /// How many kills the saved game survives with every coin accounted for.
    int killsSurvived(const std::function<void()>& afterPaying) {
        int goldBefore = kFortune;
        for (int kills = 0; kills < kKills; ++kills) {
            killABuyer(afterPaying);

            const Launch launch(data_.path());
            std::int64_t worth = launch.user.gold;
            for (const Reward& item : launch.user.Items) worth += std::int64_t(item.count) * priceOf(item.id);
            if (worth != kFortune) return kills;
            EXPECT_LT(launch.user.gold, goldBefore) << "a finished frame was lost";
            goldBefore = launch.user.gold;
        }
        return kKills;
    }

private:
    void killABuyer(const std::function<void()>& afterPaying) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t buyer = fork();
        ASSERT_GE(buyer, 0);
        if (buyer == 0) buyForever(afterPaying, channel[1]);

        close(channel[1]);
        char nothing;
        EXPECT_EQ(read(channel[0], &nothing, 1), 0);
        close(channel[0]);
        usleep(moments_.between(0, kLongestLifeInMicroseconds));
        kill(buyer, SIGKILL);
        int status = 0;
        waitpid(buyer, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the buyer ended by itself";
    }

    /// Closes `channel` once its first purchase has been saved.
    [[noreturn]] void buyForever(const std::function<void()>& afterPaying, int channel) const noexcept {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        Launch launch(data_.path());
        for (bool first = true;; first = false) {
            const int item = engine::Random::get().between(ItemId::kGoldenCue, ItemId::kDestroyBall);
            launch.user.AddGold(-priceOf(item), priceFrom("item.csv"));
            afterPaying();
            launch.user.AddItemNum(item, 1, rewardFrom("item.csv"));
            launch.game.frame(TestEngine::kFrame);
            if (first) close(channel);
        }
    }

    engine::TemporaryFolder data_;
    engine::RandomStream moments_;
};

TEST_F(HardKills, LeaveAStoreThatLoadsWithGoldAndItemsConsistent) {
    EXPECT_EQ(killsSurvived([] {}), kKills);
}

// Shows that the kills do land inside purchases, so that the test above can fail.
TEST_F(HardKills, WouldLoseGoldIfThePriceWereSavedApart) {
    EXPECT_LT(killsSurvived([] { engine::Prefs::get().commit(); }), kKills);
}

}  // namespace
