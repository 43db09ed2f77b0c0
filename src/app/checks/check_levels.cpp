/*
 * Loads each level in the level bundle and lays it over the geometry of its table's template, then
 * checks the list of levels for its rewards and its length. A level is read twice, as the game's
 * own LevelInfo for the values and as an element tree, whose nodes report the faults. The two are
 * walked side by side, so they must agree on the order of the balls.
 */
#include "app/checks/check_levels.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "app/checks/require.h"
#include "engine/io/bundle.h"
#include "framework/levels/level_info.h"
#include "framework/levels/levels.h"
#include "framework/resources/res_manager.h"
#include "framework/tables/rewards.h"
#include "match/setup/furniture.h"
#include "match/table/outline.h"

namespace app {
using namespace engine;
using namespace KV::Scripts::module::Game;
namespace {

constexpr const char* kList = "Levels.asset";

Element read(Bundle& bundle, const std::string& name) { return Element::parse(bundle.read(name), name); }

// A missing template is reported at the element that asks for it, not at the template.
Element templateFor(const Element& user, const std::string& path) {
    if (!builtInResources().has(path + ".prefab")) user.fail("there is no template \"" + path + "\"");
    return read(builtInResources(), path + ".prefab");
}

// The centre must lie at least a ball's radius inside the outline, at height 0 whatever height the
// ball was given; exactly one radius still passes.
bool isOnCloth(const match::Outline& table, const Vec3& ball) {
    return table.depthOf(match::atHeight(ball, 0)) >= match::kBallRadius;
}

// Looks for the outline among the model's direct children only. Faults found here are the
// template's, so they are reported there and not in the level.
match::Outline tableOf(const LevelInfo& level, const Element& data) {
    const Element model = templateFor(data, match::tableTemplateOf(level));
    const auto shape = std::ranges::find(model.children, "table", &Element::tag);
    if (shape == model.children.end()) model.fail("a level's table needs a <table>");
    const match::Outline table(*shape);
    if (!isOnCloth(table, match::CUEBALL_START_POS)) shape->fail("a potted cue ball comes back off this table's cloth");
    return table;
}

void checkLayout(const LevelInfo& level, const Element& data) {
    const match::Outline table = tableOf(level, data);
    if (const int pockets = int(table.pockets().size()); pockets != level.HoleCount)
        data.fail(fmt::format("\"pockets\" must be {} on this table", pockets));

    // Moves on only at a ball or cue ball, so the level must hold one entry for each such element,
    // in the same order. With children cueBall, another tag, ball, the third child goes with the
    // second entry; an entry too few would run this past the end.
    auto ball = level.Balls.begin();
    for (const Element& child : data.children) {
        if (child.tag != "ball" && child.tag != "cueBall") continue;
        if (child.tag == "ball") templateFor(child, fmt::format("Prefab/{}", ball->ColorID));
        if (!isOnCloth(table, ball->pos)) child.fail("this ball is not on the cloth");
        ++ball;
    }
}

/// A win pays only the gold of its lists, so that any other item would be shown at the level's entry and never given.
void checkRewards(const Element& list) {
    for (const Element& entry : list.children) {
        for (const char* attribute : {"reward", "extra"}) {
            for (const Reward& reward : parseRewards(entry.text(attribute, ""))) {
                if (reward.id != ItemId::kGold) entry.fail("a level pays gold only");
            }
        }
    }
}

// The chapters' counts must add up to the length of the list: chapters of 10 and 15 levels need 25
// entries.
void checkChapters(const Element& list) {
    int total = 0;
    for (const ChapterCSV& chapter : CSVLoader::GetCSV<ChapterCSV>()) total += chapter.chapterNumber;
    if (total != std::ssize(list.children))
        list.fail(fmt::format("this lists {} levels, but {} has {}", list.children.size(), ChapterCSV::kFile, total));
}

}  // namespace

void checkLevels() {
    Levels::Load();
    Bundle levels(KV::ResManager::BundleFile("level"));
    // Also those that the list leaves out: a designer can force them.
    for (const std::string& name : levels.names()) {
        // The loader takes the name without its extension, the bundle the full one. The list
        // shares the bundle but is no level, so it is passed over.
        if (name != kList) checkLayout(*LevelInfo::Load(std::filesystem::path(name).stem()), read(levels, name));
    }
    const Element list = read(levels, kList);
    checkRewards(list);
    checkChapters(list);
}

}  // namespace app
