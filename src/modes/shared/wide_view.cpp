/*
 * Fits a view to its parent at once and again on every frame, so that it follows a change of size.
 */
#include "modes/shared/wide_view.h"

#include <algorithm>

namespace KV::Scripts::module::Game {

void keepViewWide(BaseSprite& screen) {
    const auto fit = [&view = *screen.mainView] {
        constexpr float kLeastWidth = 1920;
        const engine::Vec2 room = view.parent()->size();
        // A parent of 1440 by 1080 gives 0.75, so the view is laid out at 1920 by 1440; from 1920
        // up the scale stays 1.
        const float scale = std::min(room.x / kLeastWidth, 1.0f);
        view.pivot = {0, 0};
        view.scale = {scale, scale};
        view.setSize(room / scale);
    };
    fit();
    screen.doFrame(fit);
}

}  // namespace KV::Scripts::module::Game
