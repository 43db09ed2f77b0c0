#include "app/checks/check_rewards.h"

#include <fmt/core.h>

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

/// The declarations of the tables that give one reward hold them to one.
template <class Row>
Reward onlyReward(const Row& row) {
    return parseRewards(row.rewards).at(0);
}

/// Whether a new star is announced at once or by the next result is the table's choice: either way the star is
/// kept, and play goes on once its popup is closed.
void checkAchievements() {
    for (const AchievementCSV& row : CSVLoader::GetCSV<AchievementCSV>()) {
        for (int number = 1; number <= AchievementStar::kMost; ++number) {
            requirePicture("Icon", AchievementStar(row, number).picture, row, "icon");
        }
    }
}

void checkTitles() {
    for (const DesignationCSV& title : CSVLoader::GetCSV<DesignationCSV>())
        requirePicture("Icon", titlePicture(title.ID - DesignationCSV::kFirstId), title, "ID");
}

/// All but the last `daysApart` days are shown by the panels' own pictures.
template <class Row>
void checkSignInWeek(int daysApart) {
    const auto& days = CSVLoader::GetCSV<Row>();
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
    checkSignInWeek<CirculateSignCSV>(0);
    checkSignInWeek<DisposableSignCSV>(1);
    checkFirstWeekCue();
}

}  // namespace app
