/*
 * Plays campaign levels through the screens as a player would, with a Bot for the strokes.
 * `master` finds its way from whichever screen is open to the level, lets `playOut` play it and
 * tries again until it has all the stars or runs out of tries. `playOut` spoils each chosen stroke
 * by the handicap and reads the stars from the user's data. Every button goes through `press`,
 * which waits and retries, so the steps need no timing of their own.
 */
#include "support/campaign_bot.h"

#include <fmt/core.h>

#include <algorithm>

#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "playtest/widgets.h"
#include "support/players.h"

using namespace engine;
using namespace KV::Scripts::module::Game;
using playtest::table;

namespace {

constexpr int kAllStars = 3;
constexpr int kLevelsOnPage = 10;
/// Longer than the click guard holds, and than a page takes to turn.
constexpr double kPause = 0.7;

bool isOpen(const std::string& screen) { return std::ranges::count(playtest::openScreenNames(), screen) > 0; }

/// Empty while none is open.
std::string resultScreen() {
    for (const char* screen : {"WinUI", "GoldLevelUI", "FailUI"}) {
        if (isOpen(screen)) return screen;
    }
    return {};
}

/// Both from 0.
struct Place {
    int chapter = 0, level = 0;
};

// Takes a level counted from 1 and subtracts whole chapters. With chapters of 20 and 30 levels,
// level 25 starts as 24, leaves 4 after the first chapter and stops there: chapter 1, level 4.
Place placeOf(int level) {
    Place place{.level = level - 1};
    for (const ChapterCSV& chapter : CSVLoader::GetCSV<ChapterCSV>()) {
        if (place.level < chapter.chapterNumber) break;
        place = {place.chapter + 1, place.level - chapter.chapterNumber};
    }
    return place;
}

/// How much harder than the easiest a pot may be, for what it brings.
double worthOf(const Bot::Stroke& pot) {
    constexpr int kGoldenBall = 17;
    constexpr double kPrize = 45, kAtPocket = 2;
    // Entries of the list can be empty, so each is tested before its position is read.
    const bool collects = std::ranges::any_of(LevelStaticData::get().collectList, [&](const auto& collectible) {
        return collectible && glm::distance(collectible->position(), pot.pocket) < kAtPocket;
    });
    return collects || pot.ball == kGoldenBall ? kPrize : 0;
}

}  // namespace

playtest::DriverOptions CampaignBot::newcomer() { return atHome({.prefs = {{"firstLevelFull", 1}}}); }

CampaignBot::Record CampaignBot::master(int level, int mostTries) {
    Record record;
    while (record.stars < kAllStars && record.tries < mostTries) {
        const std::string result = resultScreen();
        // A result still open before the first try leads on by its next button. Later tries go
        // back from the result instead, and without any result the way starts at the login screen.
        if (record.tries == 0 && !result.empty()) press(result + "/view/nextBtn");
        if (record.tries > 0 || result.empty()) press(result.empty() ? "LoginUI/LevelBtn" : result + "/backBtn");
        // Some of these ways lead straight to the level's own window, so the map is used only if
        // it has opened.
        if (isOpen("EnterLevelUI")) enterFromMap(level);
        press("LevelIntoUI/view/goBtn");
        if (isOpen("AdLongLineUI")) press("AdLongLineUI/view/skipBtn");
        if (table().series.levelInfo->LevelID != level) throw std::runtime_error("the wrong level has started");

        ++record.tries;
        const int stars = playOut();
        // Keeps the best of all tries, as a later one may bring fewer stars.
        record.stars = std::max(record.stars, stars);
        if (stars > 0) press(resultScreen() + "/view/btn");
    }
    return record;
}

void CampaignBot::skipTo(int level) {
    UserData& user = UserData::GetInstance();
    user.level = level - 1;
    // One list for each chapter up to that of `level`, filled with a 0 for each level including
    // `level` itself. Level 25 of the example at `placeOf` gives lists of 20 and 5.
    user.LevelData.assign(placeOf(level).chapter + 1, {});
    for (int reached = 1; reached <= level; ++reached) user.LevelData[placeOf(reached).chapter].push_back(0);
    playtest::startMatch(GAME_MODE::Level, MODE_TYPE::SINGLE_PLAYER, level);
}

int CampaignBot::playOut() {
    while (bot_.awaitTurn()) {
        driver_.wait(handicap_.secondsToAim);
        // The turn may have passed during the pause for aiming, so it is awaited again before
        // anything is placed or played.
        if (!bot_.awaitTurn()) break;
        if (table().play.bBallInHand) bot_.placeCueBall();
        Bot::Stroke stroke = chooseStroke();
        stroke.yaw += error(handicap_.aimError);
        // The error scales with the power, and the limits keep the result a valid stroke that
        // still moves the ball.
        stroke.power = std::clamp(stroke.power * (1 + error(handicap_.powerError)), 0.01, 1.0);
        bot_.play(stroke);
    }
    constexpr double kResultDue = 4;
    driver_.wait(kResultDue);

    const std::string result = resultScreen();
    if (result.empty()) throw std::runtime_error("the level has ended without a result");
    // Decided before the stored stars are read, since those may come from an earlier win.
    if (result == "FailUI") return 0;
    const Place place = placeOf(table().series.levelInfo->LevelID);
    return UserData::GetInstance().LevelData.at(place.chapter).at(place.level);
}

Bot::Stroke CampaignBot::chooseStroke() {
    // So that another try takes another course.
    constexpr double kWhim = 8;
    std::vector<Bot::Stroke> pots = Bot::potsFrom(table().balls.cue.position());
    if (pots.empty()) return bot_.anyLegalStroke();
    // The whim adds up to 8 and a prize takes off 45, so a prized pot of difficulty 70 counts as
    // 25 to 33 and goes before a plain one of 40.
    for (Bot::Stroke& pot : pots) pot.difficulty += random_.uniform(0, kWhim) - worthOf(pot);
    return std::ranges::min(pots, {}, &Bot::Stroke::difficulty);
}

/// Three even draws add up to nearly a bell curve, with the deviation of their half width.
double CampaignBot::error(double deviation) {
    double sum = 0;
    // Each draw has a variance of 1/3, so three add up to 1. The error can never exceed three
    // times the deviation.
    for (int draw = 0; draw < 3; ++draw) sum += random_.uniform(-1, 1);
    return sum * deviation;
}

void CampaignBot::enterFromMap(int level) {
    const Place place = placeOf(level);
    // Pages count from 0, but points and icons from 1: level 24 within its chapter is on page 2,
    // behind "point3", as "icon5".
    const int page = place.level / kLevelsOnPage;
    press(fmt::format("EnterLevelUI/cityList/{}", place.chapter));
    press(fmt::format("EnterLevelUI/point{}", page + 1));
    press(fmt::format("EnterLevelUI/mapList/mapList/{}/icon{}", page, place.level % kLevelsOnPage + 1));
}

void CampaignBot::press(const std::string& path) {
    constexpr int kPatience = 20;
    for (int looks = 1;; ++looks) {
        driver_.wait(kPause);
        // This window can open over any screen. It is closed first, and the next round then looks
        // for the wanted button again.
        const bool covered = isOpen("AchievementWindow");
        try {
            driver_.tap(covered ? "AchievementWindow/btn" : path);
            if (!covered) return driver_.frame();
        } catch (const playtest::Refusal&) {
            // A refusal may only mean that the screen is not ready yet. After twenty looks, about
            // 14 seconds, it is passed on to the caller.
            if (looks >= kPatience) throw;
        }
    }
}
