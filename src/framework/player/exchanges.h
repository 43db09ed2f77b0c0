// What every exchange that the player asks for goes through, wherever it is made: a purchase, a claim, a use.
#pragma once

#include <string>
#include <vector>

#include "framework/player/user_data.h"

namespace KV::Scripts::module::Game {

/// What the tip says when the wallet refuses what a purchase or a claim would give, which lies at its cap.
inline constexpr const char* kCannotBuy = "数量已达上限，无法购买";
inline constexpr const char* kCannotClaim = "数量已达上限，无法领取";

/// All of the changes or, with a tip that says why, none.
bool exchangeOrSay(const std::vector<UserData::Change>& changes, const std::string& whyNot);
/// Whether the wallet would make the changes, with the tip when it would not: for a screen that shows what is given
/// before it gives it.
bool allowsOrSay(const std::vector<UserData::Change>& changes, const std::string& whyNot);

/// Takes one of the item off the player for a use, before the use acts. False when the wallet refuses the take, as it
/// does when a set has given the item's id to a cue: the player is told, and the use must do nothing.
bool takeOneForUse(int itemId, const std::string& forWhat);

}  // namespace KV::Scripts::module::Game
