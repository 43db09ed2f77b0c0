// What the shop and the bag have in common: lists of cues with their models, built in stages so that no frame is long.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/list.h"
#include "framework/tables/rows.h"
#include "screens/shop/money_screen.h"
#include "screens/shop/render_image.h"

namespace KV::Scripts::module::Game {

class CueListScreen : public MoneyScreen {
public:
    void dispose() override;

protected:
    /// For the ready handler of a screen built hidden: it shows on the next tick, and a little later `fillLastList`
    /// runs and the cover "mask" over that list goes.
    void openInStages(const engine::Action& fillLastList);
    /// Fills all of a cue's cell but its button.
    void showCue(engine::ui::Group& cell, const CSV::EquipmentCSV& cue, int matchesLeft);
    void disposeModels() { _renderImages.clear(); }
    /// "backBtn": closes the screen, and its models with it.
    void HideUI() { dispose(); }

private:
    std::vector<std::unique_ptr<RenderImage>> _renderImages;
};

}  // namespace KV::Scripts::module::Game
