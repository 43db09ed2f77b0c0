/*
 * Puts up the table model for a rule set or a level and publishes where its pockets and aim points
 * are. Both paths build through replaceTable, which destroys the old model, and then
 * holesTriggerPos and autoHolesTrigger are matched to the table that stands. The constructor
 * records the standard pockets from the scene, and useStandardTable takes them from that record
 * instead of from the model.
 */
#include "match/setup/furniture.h"

#include <fmt/core.h>

#include <array>

#include "engine/render/drawable.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "match/balls/pockets.h"
#include "match/measures.h"

namespace match {
using namespace engine;
using KV::Scripts::module::Game::LevelInfo;
namespace {

constexpr const char* kStandardTable = "Prefab/table1";
constexpr const char* kGoldTable = "Prefab/table7";
constexpr int kStandardAimPoints = 14;

/// The cloths of the levels.
constexpr std::array<Color, 4> colors{{
    {0.0313726f, 0.823529f, 0.168627f, 1},
    {0, 0.941176f, 1, 1},
    {0, 0.545098f, 1, 1},
    {0.862745f, 0, 1, 1},
}};

}  // namespace

std::string tableTemplateOf(const LevelInfo& level) {
    // A TableIndex of 2 loads Prefab/table3; gold levels ignore the index.
    return level.LevelType == LevelInfo::kGold ? kGoldTable : fmt::format("Prefab/table{}", level.TableIndex + 1);
}

Furniture::Furniture() {
    for (int i = 0; i < TOTAL_HOLES_COUNT; ++i) {
        standardPockets_.push_back(sceneObject(fmt::format("holePoses/holePos{}", i)).position());
    }
    holesTriggerPos = standardPockets_;
    sceneObject("tableOnly/ukBallLimit").setActive(false);
}

void Furniture::replaceTable(const std::string& model, int aimPoints) {
    sceneObject("tableOnly").setActive(false);
    if (tb) tb->destroy();
    tb = &instantiateBuiltIn(model);
    tb->name = "LevelTable";
    tb->at("ukBallLimit").setActive(false);
    wirePockets(*tb);

    // The old entries belong to the destroyed model. The new one must have capsules numbered from
    // 0 to aimPoints - 1.
    autoHolesTrigger.clear();
    for (int i = 0; i < aimPoints; ++i) autoHolesTrigger.push_back(&tb->at(fmt::format("AutoHoles/Capsule{}", i)));
}

void Furniture::useStandardTable(bool withBaulkLine) {
    // A new table has to be painted afresh, which takes several slow frames.
    if (!standardStands_) replaceTable(kStandardTable, kStandardAimPoints);
    standardStands_ = true;
    // Set on each call, since a table kept standing may have the other setting.
    tb->at("ukBallLimit").setActive(withBaulkLine);
    holesTriggerPos = standardPockets_;
}

void Furniture::useLevelTable(const LevelInfo& level) {
    // Makes the next useStandardTable build its model again.
    standardStands_ = false;
    const bool gold = level.LevelType == LevelInfo::kGold;
    replaceTable(tableTemplateOf(level), level.HoleCount);
    // The lookup throws on an index above 3; a gold level never reaches it.
    tb->at("topBoard").require<Drawable>().color = gold ? kWhite : colors.at(level.TableImageIndex);
    tb->at("nap").setActive(!gold);

    // Pockets differ in number and place between levels, so they are read from the new model.
    holesTriggerPos.clear();
    for (int i = 0; i < level.HoleCount; ++i) {
        holesTriggerPos.push_back(tb->at(fmt::format("eachHolesForceTriggers/Capsule{}", i)).position());
    }
}

void Furniture::activateSelectedRoom(const TableSettings& settings) const {
    sceneObject("room0").setActive(!settings.roomEnabled);
    sceneObject("room1").setActive(settings.roomEnabled);
    sceneObject("diamonds").setActive(settings.diamondsEnabled);
}

}  // namespace match
