#include "app/checks/check_shop.h"

#include "app/checks/require.h"
#include "framework/player/user_data.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/ui_package_loader.h"

namespace app {
using namespace KV::Scripts::module::Game;
namespace {

constexpr int kItemShelf = 1, kPermanentShelf = 2, kWearingShelf = 3;

int pagesOf(const char* package, const char* component, const char* controller) {
    return engine::ui::Packages::get().create(package, component)->controller(controller).pageCount();
}

void checkItems() {
    for (const ItemCSV& item : CSVLoader::GetCSV<ItemCSV>()) {
        requirePicture("Icon", std::to_string(item.ID), item, "ID");
        if (item.type == ItemCSV::kCueType) requireRow<EquipmentCSV>(std::to_string(item.ID), item, "ID");
    }
}

void checkCues() {
    const auto& cues = CSVLoader::GetCSV<EquipmentCSV>();
    const EquipmentCSV& starter = cues[UserData::InitEquipId];
    require(starter.energy == 0, starter, "energy", "must be 0 for the starter");

    const int grades = std::min(pagesOf("CommonUI", "Grade", "score"), pagesOf("ShopUI", "ShopCueCell", "grade"));
    for (const EquipmentCSV& cue : cues) {
        const ItemCSV* item = CSVLoader::GetCSV<ItemCSV>().find(cue.ID);
        require(item && item->type == ItemCSV::kCueType, cue, "ID", "needs a row of the cue type in item.csv");
        require(cue.score >= 1 && cue.score <= grades, cue, "score", fmt::format("must be from 1 to {}", grades));
        require(cue.energy >= 0, cue, "energy", "must not be negative");
        require(cue.energy == 0 || cue.repair > 0, cue, "repair", "must be positive for a cue that wears");
        require(std::filesystem::exists(KV::ResManager::BundleFile(cue.resources)), cue, "resources", "names no model");
    }
    for (const PVPAICSV& rung : CSVLoader::GetCSV<PVPAICSV>()) {
        for (const std::string& id : engine::split(rung.pole, '|')) requireRow<EquipmentCSV>(id, rung, "pole");
    }
}

void checkShelves() {
    for (const ShopEquipCSV& offer : CSVLoader::GetCSV<ShopEquipCSV>()) {
        require(offer.type >= kItemShelf && offer.type <= kWearingShelf, offer, "type", "must be 1, 2 or 3");
        requireRow<ItemCSV>(std::to_string(offer.ID), offer, "ID");
        if (offer.type != kItemShelf) requireRow<EquipmentCSV>(std::to_string(offer.ID), offer, "ID");

        const EquipmentCSV* cue = CSVLoader::GetCSV<EquipmentCSV>().find(offer.ID);
        const int shelf = !cue ? kItemShelf : cue->energy == 0 ? kPermanentShelf : kWearingShelf;
        require(offer.type == shelf, offer, "type", fmt::format("must be {} for what it sells", shelf));
        require(offer.coinPrice > 0 || offer.diamondPrice > 0 || (cue && offer.ADPrice > 0), offer, "coinPrice",
                "must be positive when there is no other price");
    }
}

template <class Offer>
void checkMallPage(const char* heap) {
    const int pictures = pagesOf("MallUI", heap, "state");
    for (const Offer& offer : CSVLoader::GetCSV<Offer>()) {
        require(offer.ID <= pictures, offer, "ID", fmt::format("has no page in MallUI/{}", heap));
        require(offer.price > 0, offer, "price", "must be positive");
    }
}

}  // namespace

void checkShopTables() {
    for (const char* package : {"ShopUI", "MallUI"}) UIPackageLoader::AddPackage(package);
    checkItems();
    checkCues();
    checkShelves();
    checkMallPage<ShopCoinCSV>("GoldHeap");
    checkMallPage<ShopDiamondCSV>("DiamondHeap");
}

}  // namespace app
