// Presents a cue that the player has just gained, with the choice to take it up at once.
#pragma once

#include "framework/player/equip_data.h"
#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class GetCueUI : public BaseSprite {
public:
    explicit GetCueUI(EquipData& cue);

private:
    void OnUIComplete();
    void Receive();
    void Change();

    engine::Handle<EquipData> equipData;
};

}  // namespace KV::Scripts::module::Game
