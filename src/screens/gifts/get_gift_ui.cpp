/*
 * Turns a reward text into a popup with one cell per entry. The text is split twice, at semicolons
 * when the popup is opened and at the bar when a cell is drawn, so the stored entries stay text
 * until then.
 */
#include "screens/gifts/get_gift_ui.h"

#include "engine/core/strings.h"
#include "engine/ui/image.h"
#include "engine/ui/list.h"
#include "framework/screen/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/tables/csv_loader.h"

namespace KV::Scripts::module::Game {
using namespace engine;

GetGiftUI::GetGiftUI(std::vector<std::string> received) : gifts(std::move(received)) {
    createUIAsync("CommonUI", "GetGiftUI", {this, &GetGiftUI::OnUIComplete});
}

void GetGiftUI::OnUIComplete() {
    auto& list = mainView->at<ui::List>("view/list");
    list.itemRenderer = {this, &GetGiftUI::showGift};
    list.setCount(int(gifts.size()));
    showEffect("view/loader", "FX_Caidai");
    mainView->at("view/btn").onClick.add({this, &GetGiftUI::OnReceive});
}

void GetGiftUI::showGift(int index, ui::Group& cell) {
    // "1|500" gives "1", which finds the item's row, and "500", which is shown as it stands. Both
    // parts are needed, since at(1) throws without the second.
    const std::vector<std::string> idAndCount = split(gifts[index], '|');
    const ItemCSV& item = CSVLoader::GetCSV<ItemCSV>()[idAndCount.front()];
    cell.at<ui::Image>("loader/loader").setPicture("Icon", std::to_string(item.ID));
    cell.at("loader/txt").setText(idAndCount.at(1));
    cell.at("nameTxt").setText(item.name);
}

void GetGiftUI::OnReceive() {
    playEffect(&SoundConfig::Receive);
    dispose();
}

void showReceived(const std::string& rewards) { openScreen<GetGiftUI>(split(rewards, ';')); }

}  // namespace KV::Scripts::module::Game
