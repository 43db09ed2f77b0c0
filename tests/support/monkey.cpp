/*
 * Plays the game at random, with choices that stem from one seed. play() alternates an action with
 * a check of what must hold in any state, and the first exception ends it with a report of the
 * open screens and the latest commands. Actions reach the game as text commands through run(),
 * which also keeps that record; only a restart goes round it, by building a new driver on the same
 * data folder.
 */
#include "support/monkey.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/ui/stage.h"
#include "framework/player/user_data.h"
#include "playtest/commands.h"
#include "playtest/widgets.h"
#include "support/bot.h"

using namespace engine;
using KV::Scripts::module::Game::UserData;
using playtest::WidgetInfo;

namespace {

constexpr std::int64_t kSomeDay = 1'800'000'000;

std::vector<WidgetInfo> tappableWidgets() {
    std::vector<WidgetInfo> widgets = playtest::visibleWidgets(playtest::Search::Glance);
    std::erase_if(widgets, [](const WidgetInfo& each) { return !each.tappable; });
    return widgets;
}

// Callers also take an empty result to mean that no stroke can be played now, because the slider
// is hidden or covered.
std::optional<Rect> reachableSlider() {
    for (const WidgetInfo& each : tappableWidgets()) {
        if (each.path.ends_with("/powerSlider")) return each.rect;
    }
    return std::nullopt;
}

/// A third of the players are new; the others have come some way, with much or little money.
playtest::PrefValues anyPlayer(RandomStream& random) {
    constexpr int kLevels = 60, kLevelsPerChapter = 20;
    if (random.between(0, 2) == 0) return {};
    std::string stars;
    // Each level won adds its stars and a separator, which is ';' after every twentieth; the level
    // after them gets the closing 0. Two wins may give "2|3|0", none gives "0".
    for (int level = 1, won = random.between(0, kLevels - 1); level <= won; ++level) {
        stars += fmt::format("{}{}", random.between(2, 3), level % kLevelsPerChapter ? '|' : ';');
    }
    // The largest sum of gold is 647 below the highest 32-bit int, so a gain that wraps round
    // shows up as the negative balance that check() refuses.
    return {{"guideStatus", random.coinFlip() ? "1" : "1|1|1|1|1|1|1|1"},
            {"LevelData", stars + "0"},
            {"gold", random.pick(std::array{0, 500, 50'000, 2'147'483'000})},
            {"diamond", random.pick(std::array{0, 60, 5000})},
            {"equipDatas", "10001|-1|0;10003|1|1"}};
}

void require(bool holds, const char* what) {
    if (!holds) throw std::runtime_error(what);
}

}  // namespace

Monkey::Monkey(std::uint64_t seed)
    : random_(seed),
      sdkTexts_({"PaySuccess$1$order-1", "PayFail$2", "PayCancel$3", "revive_video#true#0#test#desktop#video",
                 "home_mfzs#false#0#test#desktop#video"},
                std::uint32_t(seed)),
      options_{.dataFolder = data_.path(), .now = kSomeDay} {
    if (seed % 2) options_.settings.channel = "vivo";
    launch(anyPlayer(random_));
}

void Monkey::launch(playtest::PrefValues prefs) {
    options_.prefs = std::move(prefs);
    // Drawn from the monkey's own stream, so each launch differs but still follows from the first
    // seed.
    options_.seed = random_.bits();
    driver_.reset();
    driver_.emplace(options_);
    driver_->waitForGameScene();
}

// Returns nothing when all went well. The number in the report counts the actions completed before
// the failure, so the first action is 0.
std::optional<std::string> Monkey::play(int actions) {
    for (int done = 0; done < actions; ++done) {
        try {
            act();
            check();
        } catch (const std::exception& failure) {
            return fmt::format("action {}: {}\nscreens: {}\n{}", done, failure.what(),
                               fmt::join(playtest::openScreenNames(), " "), fmt::join(lastCommands_, "\n"));
        }
    }
    return std::nullopt;
}

bool Monkey::run(const std::string& command) {
    constexpr size_t kRemembered = 40;
    // Recorded before it runs, so a command that brings the game down stands last in the report. A
    // stopped game throws; a command that is merely refused returns false, which random play
    // mostly ignores.
    lastCommands_.push_back(command);
    if (lastCommands_.size() > kRemembered) lastCommands_.pop_front();
    const playtest::Answer answer = playtest::runCommand(*driver_, command);
    require(answer.outcome != playtest::Answer::Outcome::GameStopped, answer.error.c_str());
    return answer.outcome == playtest::Answer::Outcome::Done;
}

void Monkey::act() {
    // The weights must add up to 1000, or some draws would choose no action.
    const struct {
        int perThousand;
        void (Monkey::*act)();
    } kActions[] = {{540, &Monkey::tapSomething}, {120, &Monkey::drag},       {70, &Monkey::pullTheCue},
                    {220, &Monkey::playWell},     {15, &Monkey::answerAsSdk}, {33, &Monkey::disturb},
                    {2, &Monkey::restart}};
    int draw = random_.between(0, 999);
    for (const auto& action : kActions) {
        // Each weight is taken off until the draw turns negative. A draw of 700 leaves 160 after
        // the taps and 40 after the drags, then falls to -30 at pullTheCue.
        if ((draw -= action.perThousand) >= 0) continue;
        (this->*action.act)();
        break;
    }
    // Often no pause at all, to catch screens in the middle of their transitions.
    run(fmt::format("wait {}", random_.pick(std::array{0.0, 0.0, 0.1, 0.5, 0.5, 0.6})));
    if (Device::get().quitRequested) restart();
}

void Monkey::check() {
    const UserData& user = UserData::GetInstance();
    const std::vector<std::string> screens = playtest::openScreenNames();
    visited_.insert(screens.begin(), screens.end());
    visited_.insert(playtest::table().menu.curScreen);

    // Exceptions that the game catches itself never reach play(), so the log is asked for them.
    require(Log::get().exceptionCount() == 0, "the game caught an exception");
    require(user.gold >= 0 && user.diamond >= 0, "a balance is negative");
    require(std::ranges::all_of(user.Items, [&](const auto& item) { return item.count >= 0; }),
            "an item's count is negative");
    require(std::ranges::count(screens, "GameUI") <= 1, "two displays are open");
    require(std::ranges::count(screens, "LoginUI") <= 1, "two home screens are open");
    // The list is thrown away: drawing serves only to bring out what throws on the way.
    DrawList list;
    ui::Stage::get().draw(list);
}

std::string Monkey::anyPixel() {
    const PixelSize screen = Device::get().screenSize;
    // Drawn in a statement of its own, because the order in which a call's arguments are evaluated
    // is unspecified: with both draws there, one seed could give different pixels under different
    // compilers.
    const int x = random_.between(0, screen.x - 1);
    return fmt::format("{} {}", x, random_.between(0, screen.y - 1));
}

void Monkey::tapSomething() {
    if (Input::get().wantsText && random_.coinFlip()) {
        run(std::string("type ") + random_.pick(std::array{"小王", "  ", "<color=#f00>x", "cheat", "fps", "🎱🎱",
                                                           "WWWWWWWWWWWWWWWWWWWWWWWWWWWW"}));
    }
    std::vector<WidgetInfo> widgets = tappableWidgets();
    // Up to 20 times the game is settled and given another half second, and the widgets are looked
    // up again. After that, or when either command is refused, the monkey counts as stuck and the
    // run fails.
    for (int tries = 0; widgets.empty(); ++tries) {
        // The table is no widget: a player who may aim can always touch it, as the tutorial asks.
        if (playtest::humanMayPlay()) return tapTheTable();
        // A timed level, or a computer on a good run, can keep the player waiting for a long time.
        require(tries < 20 && run("settle") && run("wait 0.5"), "the player can do nothing");
        widgets = tappableWidgets();
    }
    run("tap " + random_.pick(widgets).path);
}

void Monkey::tapTheTable() {
    // Kept, so that the release falls where the touch began, unlike in drag(), which draws a new
    // pixel for it.
    const std::string pixel = anyPixel();
    run("touch down " + pixel);
    run("touch up " + pixel);
}

void Monkey::drag() {
    run("touch down " + anyPixel());
    for (int moves = random_.between(0, 4); moves > 0; --moves) run("touch move " + anyPixel());
    run("touch up " + anyPixel());
}

/// Whatever happens in the game meanwhile happens under the held slider.
void Monkey::pullTheCue() {
    const auto slider = reachableSlider();
    if (!slider) return tapSomething();
    // The pull goes a random share of the way along the slider: with an origin at 100, a height of
    // 200 and a draw of 0.25, it ends at 150.
    const Vec2 pulled{slider->centre().x, slider->origin.y + slider->size.y * random_.uniform()};
    run(fmt::format("touch down {} {}", pulled.x, slider->origin.y));
    run(fmt::format("touch move {} {}", pulled.x, pulled.y));
    run(fmt::format("wait {}", random_.pick(std::array{0, 0, 1, 8})));
    run(fmt::format("touch up {} {}", pulled.x, pulled.y));
}

/// Without some skill it would never see a win.
void Monkey::playWell() {
    if (!playtest::humanMayPlay() || playtest::table().play.bBallInHand || !reachableSlider()) return tapSomething();
    // The turn can pass to the opponent after any stroke, so it is asked for again before the
    // next.
    for (int strokes = random_.between(1, 8); strokes > 0 && playtest::humanMayPlay(); --strokes) {
        const std::vector<Bot::Stroke> pots = Bot::potsFrom(playtest::table().balls.cue.position());
        // With no pot on offer it strikes in any direction, which keeps the game moving.
        const Bot::Stroke stroke = pots.empty() ? Bot::Stroke{random_.uniform(0, 360), 0.8} : pots.front();
        run(fmt::format("aim {}", stroke.yaw));
        run(fmt::format("shoot {}", stroke.power));
        require(run("settle"), "the game does not settle");
        if (!reachableSlider()) break;
    }
}

void Monkey::answerAsSdk() {
    const std::string text = sdkTexts_.next();
    // The '#' tells the texts apart: "PayFail$2" has none and goes to PayCallBack, the video texts
    // to VideoCallBack. They are sent whether or not the game has asked for anything.
    run(fmt::format("sdk ADManager {} {}", text.find('#') == text.npos ? "PayCallBack" : "VideoCallBack", text));
}

void Monkey::disturb() {
    const std::string command =
        random_.pick(std::array{"days 1", "days 1", "days -1", "network off", "network on", "network on", "focus off",
                                "resize 960 720", "resize 1280 720", "resize 1680 720", "wait 30"});
    run(command);
    // Focus returns at once, whereas a network that is off stays off until a later draw turns it
    // on.
    if (command == "focus off") run("focus on");
}

/// As a kill would.
void Monkey::restart() {
    lastCommands_.push_back("(restart)");
    // The new game takes over the old one's clock, so days that have been skipped stay skipped and
    // time does not fall back to kSomeDay.
    options_.now = Clock::get().unixTime();
    launch();
}
