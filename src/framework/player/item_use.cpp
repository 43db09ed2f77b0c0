/*
 * Takes one item as a price and opens a tip on refusal; the caller may apply the item's effect
 * only on true.
 */
#include "framework/player/item_use.h"

#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"

namespace KV::Scripts::module::Game {

bool takeOneForUse(int itemId, const std::string& forWhat) {
    if (UserData::GetInstance().AddItemNum(itemId, -1, priceFrom(forWhat))) return true;
    openScreen<TipsUI>("该道具暂时无法使用");
    return false;
}

}  // namespace KV::Scripts::module::Game
