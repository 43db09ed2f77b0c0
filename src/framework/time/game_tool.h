// When a new day begins. Daily rewards hang on it, so the device's date counts only while the server agrees with it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/service.h"
#include "framework/time/date_time.h"

namespace KV::Scripts::module::Game {

class GameTool : public engine::Service<GameTool> {
public:
    /// From the time service's latest answer; nothing before the first.
    std::optional<DateTime> ServerTime;

    static bool CheckNetWorkStatus();
    /// Whether the device and the server agree on the date.
    static bool CheckLocalTime();
    /// A Unix time on the device's wall clock, by the zone's offset at that instant.
    static DateTime ConvertLongToDateTime(std::int64_t seconds);

    /// False when a day later than the recorded one has begun; the sign-in red dot then comes on. Only the daily
    /// reset may ask, because a day that was reported here counts as reset. Without a time service, an earlier day
    /// is recorded at once, with no reset, and so is one of the last month's days that have had their reset.
    static bool IsSameDay();
    /// Records today, if its reset has run. Only IsSameDay moves the record back.
    static void ConvertDateTimeToLong();

private:
    /// The day that IsSameDay reported as new, until it is recorded.
    std::optional<Date> unrecordedDay_;
};

}  // namespace KV::Scripts::module::Game
