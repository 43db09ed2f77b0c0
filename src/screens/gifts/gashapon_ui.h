// The capsule machine: a toy that costs nothing and grants nothing.
#pragma once

#include "framework/screen/base_sprite.h"
#include "screens/gifts/capsule_mixer.h"

namespace KV::Scripts::module::Game {

class GashaponUI : public BaseSprite {
public:
    GashaponUI();

private:
    void OnUIComplete();
    void buildMachine(int index, engine::ui::Group& cell);
    /// Both pulls run the machine alike; only how far the handle turns differs, by the transition named.
    void turnHandle(const char* turn);

    engine::Handle<TestGogo> machineComp;
    /// The capsule that rolls out of the chute.
    engine::Handle<engine::Node> rollDown;
};

}  // namespace KV::Scripts::module::Game
