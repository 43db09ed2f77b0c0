// A random prize for watching a video, a few times a day.
#pragma once

#include "engine/ui/list.h"
#include "framework/screen/base_sprite.h"
#include "framework/tables/rows.h"
#include "framework/tables/table.h"

namespace KV::Scripts::module::Game {

class ADGiftUI : public BaseSprite {
public:
    ADGiftUI();

    /// Steps the parade of prizes on by a whole cell.
    void OnScrollView();

private:
    void OnUIComplete();
    void showPrize(int index, engine::ui::Group& cell);
    void showGiftsLeft();
    void SeeAd();

    /// The prizes, with their chances.
    Table<CSV::RandomRewardCSV> csvData;
    engine::Handle<engine::ui::List> list;
    int BeginIndex = 1;
};

/// The prize for a draw from 1 to 100; null when the weights do not reach that far.
const CSV::RandomRewardCSV* prizeFor(const Table<CSV::RandomRewardCSV>& prizes, int draw);

}  // namespace KV::Scripts::module::Game
