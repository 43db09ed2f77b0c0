// Dates and times as the device's wall clock shows them.
#pragma once

#include <fmt/core.h>

#include <chrono>
#include <string>

using DateTime = std::chrono::local_seconds;
using Date = std::chrono::local_days;

inline Date dateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }

inline std::string isoText(Date date) {
    const std::chrono::year_month_day parts(date);
    return fmt::format("{:04}-{:02}-{:02}", int(parts.year()), unsigned(parts.month()), unsigned(parts.day()));
}
