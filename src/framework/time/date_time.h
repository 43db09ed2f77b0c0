// Dates and times as the device's wall clock shows them.
#pragma once

#include <chrono>

using DateTime = std::chrono::local_seconds;
using Date = std::chrono::local_days;

inline Date dateOf(DateTime time) { return std::chrono::floor<std::chrono::days>(time); }
