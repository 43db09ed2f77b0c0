/*
 * Puts a tip in front of the player when the wallet refuses a set of changes.
 */
#include "framework/player/exchanges.h"

#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"

namespace KV::Scripts::module::Game {

bool exchangeOrSay(const std::vector<UserData::Change>& changes, const std::string& whyNot) {
    // Exchange runs only once Allows has agreed, so a refusal shows the tip and changes nothing.
    return allowsOrSay(changes, whyNot) && UserData::GetInstance().Exchange(changes);
}

bool allowsOrSay(const std::vector<UserData::Change>& changes, const std::string& whyNot) {
    if (UserData::GetInstance().Allows(changes)) return true;
    openScreen<TipsUI>(whyNot);
    return false;
}

bool takeOneForUse(int itemId, const std::string& forWhat) {
    return exchangeOrSay({{itemId, -1, priceFrom(forWhat)}}, "该道具暂时无法使用");
}

}  // namespace KV::Scripts::module::Game
