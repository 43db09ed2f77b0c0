#include "framework/time/game_tool.h"

#include <algorithm>
#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/service_addresses.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace chrono = std::chrono;
namespace {

constexpr const char* kLastDayKey = "Game_lastDay";
/// Without a time service: the last month's days whose reset has run, oldest first, so that a clock that goes back
/// and forth gives none of them a second.
constexpr const char* kResetDaysKey = "Game_resetDays";
constexpr int kResetDaysKept = 31;
/// Stands for a date that is not known: it is earlier than any real one.
constexpr Date kZeroDate{chrono::year(1) / 1 / 1};

Date today() { return dateOf(GameTool::ConvertLongToDateTime(Clock::get().unixTime())); }

std::optional<Date> parseDate(const std::string& text) {
    if (const auto parts = parseNumbers(replaceAll(text, "-", "|")); parts && parts->size() == 3) {
        const chrono::year_month_day date = chrono::year((*parts)[0]) / (*parts)[1] / (*parts)[2];
        if (date.ok() && isoText(Date(date)) == text) return Date(date);
    }
    return std::nullopt;
}

Date recordedDay() {
    const std::string text = Prefs::get().getString(kLastDayKey);
    if (text.empty()) return kZeroDate;
    if (const auto date = parseDate(text)) return *date;
    Prefs::get().refuse(kLastDayKey, "a date");
}

std::vector<Date> resetDays() {
    const std::string text = Prefs::get().getString(kResetDaysKey);
    std::vector<Date> days;
    for (const std::string& piece : text.empty() ? std::vector<std::string>() : split(text, '|')) {
        const auto date = parseDate(piece);
        if (!date) Prefs::get().refuse(kResetDaysKey, "a list of dates");
        days.push_back(*date);
    }
    return days;
}

void saveResetDays(const std::vector<Date>& days) {
    std::vector<std::string> texts;
    for (const Date day : days) texts.push_back(isoText(day));
    Prefs::get().setString(kResetDaysKey, join(texts, "|"));
}

bool dateIsTrusted() { return GameTool::CheckNetWorkStatus() && GameTool::CheckLocalTime(); }

/// Without a time service, the device's clock stands in for it, and a date that was wrong is trusted all the same.
bool hasTimeService() { return !ServiceAddresses::get().timeService.empty(); }

}  // namespace

bool GameTool::CheckNetWorkStatus() { return Device::get().networkReachable; }

bool GameTool::CheckLocalTime() {
    const Date local = today();
    const Date server = dateOf(get().ServerTime.value_or(kZeroDate));
    if (local == server) return true;
    logInfo("当前本地时间与服务器时间不一致..本地时间{}----服务器时间:{}", isoText(local), isoText(server));
    return false;
}

DateTime GameTool::ConvertLongToDateTime(std::int64_t seconds) {
    tzset();  // The player may have changed the zone since the game started.
    const std::time_t instant = seconds;
    std::tm local{};
    localtime_r(&instant, &local);
    return DateTime(chrono::seconds(seconds + local.tm_gmtoff));
}

bool GameTool::IsSameDay() {
    const Date day = today();
    // Read even when the date is not trusted, so that a damaged record stops the game at its start.
    const Date recorded = recordedDay();
    const std::vector<Date> reset = resetDays();
    if (!dateIsTrusted()) {
        logInfo("没开网或者修改了本地时间，当成是同一天");
        return true;
    }
    // A clock that was ahead and is put back records the earlier day, with no reset, so that the next real day has
    // its reset. A day that has had its reset has no second one when the clock comes back to it.
    if (!hasTimeService() && day != recorded && (day < recorded || std::ranges::find(reset, day) != reset.end())) {
        logInfo("The day {} is recorded in place of {}, with no reset", isoText(day), isoText(recorded));
        Prefs::get().setString(kLastDayKey, isoText(day));
        return true;
    }
    if (day <= recorded) return true;
    get().unrecordedDay_ = day;
    UserData::GetInstance().SetSignStatus(1);
    return false;
}

void GameTool::ConvertDateTimeToLong() {
    // The date was found trustworthy when the day was reported. Asking again could fail, just after midnight, and
    // leave a day that has been reset unrecorded.
    const std::optional<Date> day = std::exchange(get().unrecordedDay_, std::nullopt);
    if (!day) return;
    logInfo("记录登录时间!");
    Prefs::get().setString(kLastDayKey, isoText(*day));
    if (hasTimeService()) return;
    std::vector<Date> reset = resetDays();
    reset.push_back(*day);
    if (std::ssize(reset) > kResetDaysKept) reset.erase(reset.begin(), reset.end() - kResetDaysKept);
    saveResetDays(reset);
}

}  // namespace KV::Scripts::module::Game
