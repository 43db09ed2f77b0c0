// Shows what the player has just received. Whoever opens it grants the items.
#pragma once

#include <string>
#include <vector>

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class GetGiftUI : public BaseSprite {
public:
    /// Each is an item's id and a count, such as "1|500".
    explicit GetGiftUI(std::vector<std::string> received);

private:
    void OnUIComplete();
    void showGift(int index, engine::ui::Group& cell);
    void OnReceive();

    std::vector<std::string> gifts;
};

/// Opens the popup for a reward text, such as "1|500;102|2".
void showReceived(const std::string& rewards);

}  // namespace KV::Scripts::module::Game
