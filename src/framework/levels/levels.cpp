/*
 * Builds the campaign list from its XML, taking each entry's rewards from the list and its rules
 * from the level's own asset. A level's number is its position, so an entry out of order, without
 * its asset or with faulty reward texts is reported through the element it came from.
 */
#include "framework/levels/levels.h"

#include <fmt/core.h>

#include "engine/io/element.h"
#include "framework/levels/level_info.h"
#include "framework/resources/res_manager.h"
#include "framework/tables/rewards.h"
#include "framework/tables/table_rules.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

Level readEntry(const Element& data, Bundle& bundle, int number) {
    const std::string file = data.text("file");
    if (!bundle.has(file + ".asset")) data.fail("there is no level \"" + file + "\"");
    const auto info = bundle.load<LevelInfo>(file + ".asset");
    // Inserting or moving an entry shifts the numbers after it, so the levels' own files must be
    // renumbered to match.
    if (info->LevelID != number)
        data.fail(fmt::format("this is level {}, but its file says {}", number, info->LevelID));

    // One budget fills one of two fields and leaves the other 0: a timed level of 60 has step 0
    // and time 60, while any other type has step 60 and time 0.
    const bool timed = info->LevelType == LevelInfo::kTimed;
    const Level level{.ID = number,
                      .levelID = file,
                      .levelType = info->LevelType,
                      .step = timed ? 0 : info->InitNum,
                      .time = timed ? info->InitNum : 0,
                      .aimingNumber = info->AutoTargetNum,
                      .aimingInterval = info->AutoTargetDelay,
                      .normalOutput = data.text("reward"),
                      .additionalOutput = data.text("extra", "")};
    for (const char* attribute : {"reward", "extra"}) {
        const std::string text = data.text(attribute, "");
        if (const auto fault = rules::faultOfRewards(text, 0, TableLimits::kMostRewardsOnAList))
            data.fail(fmt::format("\"{}\" {}", attribute, *fault));
    }
    return level;
}

}  // namespace

Levels::Levels(Bundle& bundle, const std::string& name) {
    const Element data = Element::parse(bundle.read(name), name);
    // The size before the push gives the number, so the first entry is checked as level 1.
    for (const Element& entry : data.children) LevelArr.push_back(readEntry(entry, bundle, int(LevelArr.size()) + 1));
    // Comes after the loop, since the entries' attributes count as read only once readEntry has
    // asked for them.
    data.refuseUnread();
}

std::shared_ptr<const Levels> Levels::Load() {
    return ResManager::LoadAsset<Levels>("Assets/_Resources/Levels.asset", "level");
}

}  // namespace KV::Scripts::module::Game
