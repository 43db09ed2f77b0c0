// Sells one item for gold, in the middle of a match.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class BuyItemUI : public BaseSprite {
public:
    /// `onBought` runs once the player owns the item.
    BuyItemUI(int itemId, engine::Action onBought);

private:
    void OnUIComplete();
    void OnBuyItem();

    int id;
    engine::Action callback;
};

}  // namespace KV::Scripts::module::Game
