// A short notice that closes itself.
#pragma once

#include <string>

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class TipsUI : public BaseSprite {
public:
    /// An empty text leaves the layout's own, which says that a video could not be shown.
    explicit TipsUI(std::string tip);

private:
    void onReady();

    std::string text;
};

}  // namespace KV::Scripts::module::Game
