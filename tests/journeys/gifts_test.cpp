/*
 * Plays through the game's own screens to check the daily gift, and a capsule machine that leaves
 * the player's belongings as they were. The gift tests take the belongings beforehand, add what
 * the open popup announces and compare the sum with what the player really has. The machine tests
 * step the game frame by frame, because the capsules are simulated bodies whose highest point
 * between two looks matters. A popup must be read before it is dismissed, since its text is the
 * source of the expected value.
 */
#include <algorithm>

#include "engine/physics/rigid_body.h"
#include "engine/render/sphere.h"
#include "engine/ui/holder.h"
#include "framework/tables/csv_loader.h"
#include "journeys/rewards_journey.h"
#include "screens/gifts/ad_gift_ui.h"

namespace {
using namespace engine;
using namespace KV::Scripts::module::Game;
using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

struct Gifts : RewardsJourney {
    /// What the popup on top says was received, as a reward text.
    static std::string announced() {
        // The popup shows a name and no ID, so the name is looked up in the item table and the
        // first match wins. With no match the result is an empty string.
        for (const ItemCSV& item : CSVLoader::GetCSV<ItemCSV>()) {
            if (item.name != textOf("GetGiftUI/view/list/0/nameTxt")) continue;
            return std::to_string(item.ID) + "|" + textOf("GetGiftUI/view/list/0/loader/txt");
        }
        return {};
    }
};

TEST_F(Gifts, FiveADayBringWhatTheyAnnounce) {
    launchAtHome();
    Belongings expected = belongings();
    press("LoginUI/giftBtn");
    for (int left = UserData::kGiftsADay; left > 0; --left) {
        // The label is read before the press, so it runs from the full allowance down to 1 inside
        // the loop and reaches 0 after it.
        EXPECT_EQ(textOf("ADGiftUI/view/btn/txt"), "剩余" + std::to_string(left) + "次");
        press("ADGiftUI/view/btn");
        expected = plus(expected, announced());
        dismissPopups();
    }
    // One press beyond the allowance: the count must stay at 0 and nothing may be added to the
    // expected sum.
    press("ADGiftUI/view/btn");
    EXPECT_EQ(textOf("ADGiftUI/view/btn/txt"), "剩余0次");
    EXPECT_EQ(belongings(), expected);
    press("ADGiftUI/bg");
    EXPECT_FALSE(widget("LoginUI/giftBtn/redPoint"));

    // A plain restart must keep both the rewards and the used-up count, so these checks rest on
    // what was saved and not on what was in memory.
    launch();
    EXPECT_EQ(belongings(), expected);
    EXPECT_EQ(user().adGiftCount, 0);

    // A clock 86,400 seconds ahead falls on the next day, which refills the count. Another screen
    // may open over home by then and has to be closed before the gift button is pressed.
    launch({.now = std::time(nullptr) + std::time_t{24} * 3600});
    player->wait(0.5);
    if (topScreen() == "DisposableUI") press("DisposableUI/mainView/close");
    press("LoginUI/giftBtn");
    EXPECT_EQ(textOf("ADGiftUI/view/btn/txt"), "剩余5次");
}

TEST_F(Gifts, ASkippedVideoBringsNothingAndAWatchedOneOutlivesItsScreen) {
    launchAtHome({.settings = {.channel = "vivo"}});
    const Belongings before = belongings();
    press("LoginUI/giftBtn");
    press("ADGiftUI/view/btn");
    press("Desktop/card/skip");
    EXPECT_EQ(topScreen(), "TipsUI");
    EXPECT_EQ(belongings(), before);
    player->wait(3);

    press("ADGiftUI/view/btn");
    // The gift screen is closed while the video is still running, so the reward has to arrive
    // without the screen that asked for it.
    closeTopScreen();
    player->wait(5);
    press("Desktop/card/finish");
    EXPECT_EQ(belongings(), plus(before, announced()));
    // Two videos were started and one was finished, so just one gift is used up: the skipped one
    // costs nothing.
    EXPECT_EQ(user().adGiftCount, UserData::kGiftsADay - 1);
}

TEST_F(Gifts, EachPrizeTakesAsManyDrawsAsItsWeight) {
    launchAtHome();
    const auto& prizes = CSVLoader::GetCSV<RandomRewardCSV>();
    // Keyed by the address of the row, so prizeFor must return pointers into this same table. A
    // prize of weight 20 has to come up in exactly 20 of the draws 1 to 100, and draw 101 lies
    // past the last prize.
    std::map<const RandomRewardCSV*, int> draws;
    for (int draw = 1; draw <= 100; ++draw) ++draws[prizeFor(prizes, draw)];
    for (const RandomRewardCSV& prize : prizes) EXPECT_EQ(draws[&prize], prize.weight) << prize.remarks;
    EXPECT_EQ(prizeFor(prizes, 101), nullptr);
}

struct CapsuleMachine : RewardsJourney {
    // Positions are measured from the centre of the glass. A capsule's centre can therefore be at
    // most 3.2 - 0.7 = 2.5 away from it, and watch() allows 0.1 more for the simulation.
    static constexpr double kGlassRadius = 3.2, kCapsuleRadius = 0.7;

    void open() {
        launchAtHome();
        press("LoginUI/ballBtn");
        // The machine has to be the top screen here, as the model is looked up in the last open
        // one.
        const auto& view = *LayerManager::getInst().openScreens().back().screen->mainView;
        capsules = &view.at<ui::Holder>("ui/gashaList/0/loader3d").content()->at("GashaponModel/Capsules");
    }

    /// How high any capsule gets in that time. None may leave the glass.
    double watch(double seconds) {
        // The search for the highest point starts at the bottom of the glass, below any place a
        // capsule's centre can reach.
        double highest = -kGlassRadius, furthest = 0;
        for (int frame = 0; frame < seconds * playtest::Driver::kFramesPerSecond; ++frame) {
            player->frame();
            for (const auto& capsule : capsules->children()) {
                highest = std::max(highest, capsule->localPosition().y);
                furthest = std::max(furthest, glm::length(capsule->localPosition()));
            }
        }
        EXPECT_LT(furthest, kGlassRadius - kCapsuleRadius + 0.1);
        return highest;
    }

    /// At rest the capsules lie as a heap in the lower part of the glass, apart, and those further back are darker.
    void expectAHeap() const {
        std::vector<const Node*> heap;
        for (const auto& capsule : capsules->children()) heap.push_back(capsule.get());
        double highest = -kGlassRadius;
        for (const Node* capsule : heap) highest = std::max(highest, capsule->localPosition().y);
        EXPECT_THAT(highest, AllOf(Gt(0), Lt(kGlassRadius / 2))) << "up to the lower two thirds of the glass";
        for (size_t i = 0; i < heap.size(); ++i) {
            for (size_t j = i + 1; j < heap.size(); ++j) {
                // Two touching capsules have their centres 1.4 apart, so anything above 1.38
                // counts as not sunk into each other.
                EXPECT_GT(glm::distance(heap[i]->localPosition(), heap[j]->localPosition()), 2 * kCapsuleRadius - 0.02);
            }
        }
        // Sorted from the smallest z, the front row, to the largest, the back row. Red stands in
        // for brightness, which may stay equal from one capsule to the next but must not rise.
        std::ranges::sort(heap, {}, [](const Node* capsule) { return capsule->localPosition().z; });
        const auto light = [](const Node* capsule) { return capsule->at("shell").require<Sphere>().color.r; };
        EXPECT_GT(light(heap.front()), light(heap.back()) + 0.2f) << "the back row is darker";
        EXPECT_TRUE(std::ranges::is_sorted(heap, std::greater<>(), light));
    }

    Handle<Node> capsules;
};

TEST_F(CapsuleMachine, TossesItsCapsulesInsideTheGlassAndGrantsNothing) {
    open();
    const Belongings before = belongings();
    for (const char* button : {"GashaponUI/ui/oneBtn", "GashaponUI/ui/fiveBtn"}) {
        // Five seconds let the capsules settle, and the sixth measures the height of the resting
        // pile that the toss is compared with.
        watch(5);
        const double pile = watch(1);
        for (const auto& capsule : capsules->children()) EXPECT_LT(capsule->require<RigidBody>().speed(), 0.5);
        expectAHeap();

        player->tap(button);
        // Some capsule must rise 1.5 above the pile while all stay within 2.6 of the centre, so
        // both checks can pass only with a pile lower than 1.1.
        EXPECT_GT(watch(2.9), pile + 1.5);
        EXPECT_EQ(topScreen(), "GashaponUI");
        // The award is still absent 2.9 + 0.3 = 3.2 seconds after the tap and has to be there by
        // 4.7.
        watch(0.3);
        EXPECT_FALSE(widget("GashaponAwardUI/view"));
        watch(1.5);
        EXPECT_THAT(playtest::openScreenNames(), ElementsAre("LoginUI", "GashaponUI", "GashaponAwardUI"));
        press("GashaponAwardUI/view/change");
    }
    EXPECT_EQ(belongings(), before);
}

TEST_F(CapsuleMachine, EachPressOpensACapsuleUntilTheScreenCloses) {
    open();
    for (const auto& [button, page] : {std::pair{"previewBtn", "GashaponGuideUI"}, {"guideBtn", "GashaponDescUI"}}) {
        press(std::string("GashaponUI/ui/gashaList/0/") + button);
        press(std::string(page) + "/bg");
    }
    // Two presses in a row must lead to two awards, which are then closed one after the other.
    press("GashaponUI/ui/oneBtn");
    press("GashaponUI/ui/fiveBtn");
    watch(4);
    for (int popup = 0; popup < 2; ++popup) press("GashaponAwardUI/view/receive");

    press("GashaponUI/ui/oneBtn");
    press("GashaponUI/ui/closeBtn");
    // Longer than an award takes to appear, so a late popup would show up in the list of screens.
    // The handle tests false once the capsules are gone with their screen.
    player->wait(5);
    EXPECT_THAT(playtest::openScreenNames(), ElementsAre("LoginUI"));
    EXPECT_FALSE(capsules);
}

}  // namespace
