#include "framework/time/game_tool.h"

#include <ctime>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace chrono = std::chrono;
namespace {

constexpr const char* kLastDayKey = "Game_lastDay";
/// Stands for a date that is not known: it is earlier than any real one.
constexpr Date kZeroDate{chrono::year(1) / 1 / 1};

Date today() { return dateOf(GameTool::ConvertLongToDateTime(Clock::get().unixTime())); }

Date recordedDay() {
    const std::string text = Prefs::get().getString(kLastDayKey);
    if (text.empty()) return kZeroDate;
    if (const auto parts = parseNumbers(replaceAll(text, "-", "|")); parts && parts->size() == 3) {
        const chrono::year_month_day date = chrono::year((*parts)[0]) / (*parts)[1] / (*parts)[2];
        if (date.ok() && isoText(Date(date)) == text) return Date(date);
    }
    Prefs::get().refuse(kLastDayKey, "a date");
}

bool dateIsTrusted() { return GameTool::CheckNetWorkStatus() && GameTool::CheckLocalTime(); }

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
    if (!dateIsTrusted()) {
        logInfo("没开网或者修改了本地时间，当成是同一天");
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
}

}  // namespace KV::Scripts::module::Game
