#include "playtest/state.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/json_file.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "playtest/table_play.h"
#include "playtest/widgets.h"

namespace playtest {
using namespace engine;
using Json = nlohmann::ordered_json;
namespace {

Json toJson(const auto& value) { return value; }
/// With a float's own digits: 0.1, not 0.10000000149.
Json toJson(float value) { return std::stod(fmt::to_string(value)); }

std::optional<Prefs::Value> toPref(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (value.is_number_float() && std::abs(number) <= std::numeric_limits<float>::max()) return float(number);
    if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) return int(number);
    return std::nullopt;
}

Json describeMatch(const match::Table& at) {
    Json balls = Json::array(), pockets = Json::array();
    for (const match::Ball& ball : ballsOnTable()) {
        balls.push_back({{"n", ball.number}, {"x", ball.position().x}, {"z", ball.position().z}});
    }
    for (const Vec3& pocket : at.furniture.holesTriggerPos) pockets.push_back({{"x", pocket.x}, {"z", pocket.z}});
    const match::Rack& rack = at.rack;
    return {
        {"gameMode", at.series.gameMode},
        {"modeType", at.series.modeType},
        {"currentTurn", rack.currentTurn},
        {"gameWinner", at.series.gameWinner},
        {"strikeCount", rack.strikeCount},
        {"scoreValue", rack.solo.scoreValue},
        {"snookerTargetBall", rack.snooker.snookerTargetBall},
        {"ballIsStanding", at.play.ballIsStanding},
        {"bBallInHand", at.play.bBallInHand},
        {"bGameOver", at.play.bGameOver},
        {"ballsAssigned", rack.groups.ballsAssigned},
        {"ballsAssignment", rack.groups.ballsAssignment},
        {"snookerScoresVal", rack.snooker.snookerScoresVal},
        {"balls", balls},
        {"pockets", pockets},
    };
}

}  // namespace

Json describeState() {
    const match::Table* at = findTable();
    return {
        {"scene", Scene::get().name()},
        {"screens", openScreenNames()},
        {"curScreen", at ? at->menu.curScreen : ""},
        {"errors", Log::get().exceptionCount()},
        {"match", at ? describeMatch(*at) : Json()},
    };
}

Json describeWidgets() {
    Json described = Json::array();
    for (const auto& [path, text, rect, tappable] : visibleWidgets()) {
        const Json box{std::lround(rect.origin.x), std::lround(rect.origin.y), std::lround(rect.size.x),
                       std::lround(rect.size.y)};
        described.push_back({{"path", path}, {"text", text}, {"rect", box}, {"tappable", tappable}});
    }
    return described;
}

Json describePrefs() {
    Json described = Json::object();
    for (const auto& [key, value] : Prefs::get().all()) {
        described[key] = std::visit([](const auto& each) { return toJson(each); }, value);
    }
    return described;
}

PrefValues readPrefs(const std::filesystem::path& file) {
    PrefValues values;
    const nlohmann::json object = app::readJsonObject(file);
    for (const auto& [key, value] : object.items()) {
        const auto pref = toPref(value);
        if (!pref) {
            throw FatalError(
                fmt::format("{}: \"{}\" must be a 32-bit integer, a float or a string", file.string(), key));
        }
        values[key] = *pref;
    }
    return values;
}

}  // namespace playtest
