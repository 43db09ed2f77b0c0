// The preference keys that the daily reset shares with the sign-in panels. Each holds 1 for yes.
#pragma once

namespace KV::Scripts::module::Game {

struct SignInKeys {
    /// Today's reward has been claimed.
    const char* claimedToday;
    /// All seven days have been claimed.
    const char* weekComplete;
    /// A new day has begun since then.
    const char* weekOver;
};

inline constexpr SignInKeys kFirstWeekKeys{"DIS_RECEIVESTATUS", "DISPOABLESIGN", "ISDISPOSABLESIGN"};
inline constexpr SignInKeys kRepeatingWeekKeys{"CI_RECEIVESTATUS", "CIRCULATESIGN", "CIRCULATESTATUS"};

}  // namespace KV::Scripts::module::Game
