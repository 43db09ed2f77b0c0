#include "app/checks/check_rewards.h"

#include <fmt/core.h>

#include <set>
#include <span>

#include "app/checks/require.h"
#include "engine/io/element.h"
#include "framework/player/user_data.h"
#include "framework/resources/res_manager.h"
#include "screens/achievements/progress.h"
#include "screens/sign_in/disposable_ui.h"

namespace app {
using namespace KV::Scripts::module::Game;
namespace {

constexpr int kSignInDays = 7;

template <class Row>
Reward onlyReward(const Row& row) {
    const std::vector<Reward> rewards = parseRewards(row.rewards);
    require(rewards.size() == 1 && rewards[0].count > 0, row, "rewards", "must be one item with a positive count");
    return rewards[0];
}

void checkAchievements() {
    using Id = AchievementId;
    const std::set countedOutsideMatches{Id::kCuesAcquired, Id::kGoldEarned, Id::kSignIns};
    const std::set countedDuringPlay{Id::kItemsUsed, Id::kCombos, Id::kBallsPotted};

    for (const AchievementCSV& row : CSVLoader::GetCSV<AchievementCSV>()) {
        for (int number = 1; number <= AchievementStar::kMost; ++number) {
            const AchievementStar star(row, number), before(row, number - 1);
            require(star.threshold > before.threshold, row, fmt::format("value{}", number),
                    "must be positive and rise");
            require(star.points > before.points, row, fmt::format("integral{}", number), "must be positive and rise");
            requirePicture("Icon", star.picture, row, "icon");
        }
        if (countedOutsideMatches.contains(row.ID)) {
            require(!row.isFinishLevel, row, "isFinishLevel", "must be 0, or the popup is lost");
        } else if (countedDuringPlay.contains(row.ID)) {
            require(row.isFinishLevel, row, "isFinishLevel", "must be 1, or the popup interrupts play");
        }
    }
}

void checkTitles() {
    const auto& titles = CSVLoader::GetCSV<DesignationCSV>();
    int pointsBefore = 0;
    for (const DesignationCSV& title : titles) {
        const int level = title.ID - DesignationCSV::kFirstId;
        require(title.integral > std::exchange(pointsBefore, title.integral), title, "integral",
                "must be positive and rise");
        requirePicture("Icon", titlePicture(level), title, "ID");
        require(title.rewards.empty() == (level == titles.size() - 1), title, "rewards",
                "must be empty for the last title, which is never claimed, and only for that");
    }
}

void checkGifts() {
    int percent = 0;
    for (const RandomRewardCSV& prize : CSVLoader::GetCSV<RandomRewardCSV>()) {
        onlyReward(prize);
        require(prize.weight >= 0, prize, "weight", "must not be negative");
        percent += prize.weight;
    }
    if (percent == 100) return;
    throw engine::ContentError(fmt::format("{}: the weights add up to {}, not 100", RandomRewardCSV::kFile, percent));
}

/// All but the last `daysApart` days are shown by the panels' own pictures.
template <class Row>
void checkSignInWeek(int daysApart) {
    const auto& days = CSVLoader::GetCSV<Row>();
    if (days.size() != kSignInDays) {
        throw engine::ContentError(fmt::format("{}: a week has {} rows", Row::kFile, kSignInDays));
    }
    for (const Row& day : std::span(days.begin(), days.end() - daysApart)) {
        require(!SignInVo::rewardUrl(onlyReward(day).id).empty(), day, "rewards", "has no sign-in picture");
    }
}

bool holdsNode(const engine::Element& node, const std::string& name) {
    return node.text("name", "") == name ||
           std::ranges::any_of(node.children, [&](const engine::Element& child) { return holdsNode(child, name); });
}

void checkFirstWeekCue() {
    const std::string effect = DisposableUI::kCueEffect;
    const std::string source = engine::Bundle(KV::ResManager::BundleFile(effect)).read(effect + ".prefab");
    const DisposableSignCSV& lastDay = *std::prev(CSVLoader::GetCSV<DisposableSignCSV>().end());
    const EquipmentCSV* cue = CSVLoader::GetCSV<EquipmentCSV>().find(onlyReward(lastDay).id);
    require(cue && holdsNode(engine::Element::parse(source, effect), cue->resources), lastDay, "rewards",
            fmt::format("must be the cue that the effect {} shows", effect));
}

}  // namespace

void checkRewardTables() {
    checkAchievements();
    checkTitles();
    checkGifts();
    checkSignInWeek<CirculateSignCSV>(0);
    checkSignInWeek<DisposableSignCSV>(1);
    checkFirstWeekCue();
}

}  // namespace app
