/*
 * Runs one line of text as a command on the running game and answers with one line of JSON.
 * runCommand() splits the line, commandFor() finds the command and checks the number of words
 * against its usage, and the command's function then reads its arguments in order and adds to the
 * answer. Exceptions end here and become failures that keep a refused command apart from a stopped
 * game.
 */
#include "playtest/commands.h"

#include <nlohmann/json.hpp>

#include "engine/core/device.h"
#include "engine/core/strings.h"
#include "engine/io/java_bridge.h"
#include "playtest/arguments.h"
#include "playtest/state.h"
#include "playtest/table_play.h"

namespace playtest {
using namespace engine;
using Json = nlohmann::ordered_json;
namespace {

/// What a command works with.
struct Call {
    Driver& driver;
    Arguments arguments;
    /// The command adds its own fields.
    Json answer = {{"ok", true}};
};

struct Command {
    /// The name and a word for each argument, by which a line's words are counted before anything is done. A last
    /// argument in brackets may be left out; one that ends in "..." is the rest of the line.
    std::string_view usage;
    // A plain pointer, so the lambdas in the table can capture nothing and must get all they need
    // from the Call.
    void (*run)(Call&);
};

void touch(Call& call) {
    using enum TouchPhase;
    const auto phase = call.arguments.choice<TouchPhase>({{"down", Began}, {"move", Moved}, {"up", Ended}});
    // Read into a variable first, because the order in which a function's arguments are evaluated
    // is not fixed and X must be taken before Y. place and spin do the same.
    const double x = call.arguments.number();
    call.driver.touch(phase, {x, call.arguments.number()});
}

bool isOn(Call& call) { return call.arguments.choice<bool>({{"on", true}, {"off", false}}); }

void resize(Call& call) {
    constexpr int kLargest = 8192;
    // Braces do evaluate from left to right, so the width is read before the height.
    const PixelSize size{call.arguments.integer(), call.arguments.integer()};
    // Clamping changes a size as soon as either side is outside 1 to 8192, so 0 by 600 is refused
    // before the device is touched.
    if (glm::clamp(size, 1, kLargest) != size) throw Refusal("no screen has that size");
    Device::get().screenSize = size;
    call.driver.frame();
}

void start(Call& call) {
    const auto mode = GAME_MODE(call.arguments.integer());
    const auto type = MODE_TYPE(call.arguments.integer());
    // MODE and TYPE have been read by now, so a bad one is refused before any waiting. LEVEL is
    // read only after the wait.
    if (!findTable()) call.driver.waitForGameScene();
    startMatch(mode, type, call.arguments.empty() ? std::nullopt : std::optional(call.arguments.integer()));
}

void place(Call& call) {
    const int ball = call.arguments.integer();
    const double x = call.arguments.number();
    placeBall(ball, x, call.arguments.number());
}

void setSpin(Call& call) {
    const double x = call.arguments.number();
    spin(x, call.arguments.number());
}

void answerAsSdk(Call& call) {
    const std::string object = call.arguments.word();
    const std::string method = call.arguments.word();
    // The text goes out exactly as it stands, and is empty when left out.
    JavaBridge::get().send(object, method, call.arguments.rest());
    call.driver.frame();
}

// A usage is more than help: its first word is the name to match, and its last decides how many
// words are accepted. Commands that take a path or file trim the rest of the line, while "type"
// keeps its blanks as part of the text.
constexpr Command kCommands[] = {
    // As a player
    {"wait SECONDS", [](Call& call) { call.driver.wait(call.arguments.number()); }},
    {"settle", [](Call& call) { settle(call.driver); }},
    {"tap PATH...", [](Call& call) { call.driver.tap(trim(call.arguments.rest())); }},
    {"touch down|move|up X Y", touch},
    {"type TEXT...", [](Call& call) { call.driver.type(call.arguments.rest()); }},
    {"days N", [](Call& call) { call.driver.passDays(call.arguments.integer()); }},
    {"network on|off", [](Call& call) { Device::get().networkReachable = isOn(call); }},
    {"focus on|off", [](Call& call) { call.driver.engine().setFocused(isOn(call)); }},
    {"resize WIDTH HEIGHT", resize},

    // Looking
    {"widgets", [](Call& call) { call.answer["widgets"] = describeWidgets(); }},
    {"prefs", [](Call& call) { call.answer["prefs"] = describePrefs(); }},
    {"screenshot FILE...", [](Call& call) { call.driver.screenshot(trim(call.arguments.rest())); }},
    {"state", [](Call& call) { call.answer.update(describeState()); }},

    // Short cuts
    {"start MODE TYPE [LEVEL]", start},
    {"place BALL X Z", place},
    {"aim DEGREES", [](Call& call) { aim(call.driver, call.arguments.number()); }},
    {"spin X Y", setSpin},
    {"shoot POWER", [](Call& call) { shoot(call.arguments.number()); }},
    {"sdk OBJECT METHOD [TEXT...]", answerAsSdk},
};

// `given` must hold at least the name.
const Command& commandFor(const std::vector<std::string>& given) {
    for (const Command& command : kCommands) {
        const std::vector<std::string> wanted = words(command.usage);
        if (wanted.front() != given.front()) continue;
        // A bracketed last argument forgives one missing word: "start 1 2" has 3 words, and 3 + 1
        // is not below the 4 of its usage.
        const bool tooFew = given.size() + (wanted.back().starts_with('[') ? 1 : 0) < wanted.size();
        // Words beyond the usage are fine only if it ends in "...": "tap A B" passes with 3 words
        // against 2, while "settle now" is refused.
        const bool tooMany = given.size() > wanted.size() && wanted.back().find("...") == std::string::npos;
        if (tooFew || tooMany) throw Refusal("usage: " + std::string(command.usage));
        return command;
    }
    throw Refusal("there is no command \"" + given.front() + "\"");
}

/// A text that is not UTF-8 must not cost the answer.
std::string oneLine(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

Answer failure(Answer::Outcome outcome, const std::string& why) {
    // The reason is given twice, inside the JSON and as plain text.
    return {outcome, oneLine({{"ok", false}, {"error", why}}), why};
}

}  // namespace

Answer runCommand(Driver& driver, std::string_view line) {
    // A line that ended in CR LF would otherwise carry the CR into its last argument.
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        Call call{driver, Arguments(line)};
        // A blank line runs nothing and is still answered with "ok".
        if (const std::vector<std::string> given = words(line); !given.empty()) {
            // Drops the command's name, so that its function starts at the first argument.
            call.arguments.word();
            commandFor(given).run(call);
        }
        // Asked after the command has run, so that a command which closes the game reports it in
        // its own answer.
        if (Driver::closed()) call.answer["closed"] = true;
        return {Answer::Outcome::Done, oneLine(call.answer)};
    } catch (const Refusal& refusal) {
        // Covers an unknown command, a wrong number of words and an argument of the wrong kind.
        return failure(Answer::Outcome::Refused, refusal.what());
    } catch (const std::exception& error) {
        return failure(Answer::Outcome::GameStopped, error.what());
    }
}

}  // namespace playtest
