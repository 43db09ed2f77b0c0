// Draws the computer opponent and presents both players with their cues.
#pragma once

#include <string>

#include "framework/screen/base_sprite.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

/// `enterVersus` opens and closes it. It turns the ambient light up for the cues. It is opaque from its first frame to
/// its last, so the table is never drawn in that light and its cached picture stays good.
class PVPBeginUI : public BaseSprite {
public:
    explicit PVPBeginUI(mainScript& table);

    void dispose() override;

private:
    void onReady();
    void showCue(const std::string& holder, const std::string& model, double yaw, const std::string& name, int grade);

    engine::Handle<mainScript> main;
};

}  // namespace KV::Scripts::module::Game
