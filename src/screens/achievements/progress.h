// What the achievement screens read from the tables and the player's record.
#pragma once

#include <string>

#include "framework/tables/rows.h"

namespace KV::Scripts::module::Game {

/// One of an achievement's three stars.
struct AchievementStar {
    static constexpr int kMost = 3;

    /// `star` counts from 1. Star 0 needs nothing and earns nothing.
    AchievementStar(const CSV::AchievementCSV& row, int star);

    int threshold = 0;
    int points = 0;
    /// In the package "Icon".
    std::string picture;
};

/// How far the player is from completing the title that they hold.
struct TitleProgress {
    static TitleProgress current();

    const CSV::DesignationCSV& title;
    /// Those that the earlier titles have not used up.
    int points;
    /// There is no further title to claim.
    bool last;

    bool claimable() const { return !last && points >= title.integral; }
    /// Such as "30/40".
    std::string caption() const;
};

/// `level` counts from 0. The picture is in the package "Icon".
std::string titlePicture(int level);

inline double percentOf(int part, int whole) { return 100.0 * part / whole; }

}  // namespace KV::Scripts::module::Game
