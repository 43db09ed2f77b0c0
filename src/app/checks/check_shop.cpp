#include "app/checks/check_shop.h"

#include "app/checks/require.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/ui_package_loader.h"

namespace app {
using namespace KV::Scripts::module::Game;
namespace {

int pagesOf(const char* package, const char* component, const char* controller) {
    return engine::ui::Packages::get().create(package, component)->controller(controller).pageCount();
}

void checkItems() {
    for (const ItemCSV& item : CSVLoader::GetCSV<ItemCSV>()) {
        requirePicture("Icon", std::to_string(item.ID), item, "ID");
    }
}

void checkCues() {
    const auto& cues = CSVLoader::GetCSV<EquipmentCSV>();
    const int grades = std::min(pagesOf("CommonUI", "Grade", "score"), pagesOf("ShopUI", "ShopCueCell", "grade"));
    for (const EquipmentCSV& cue : cues) {
        require(CSVLoader::GetCSV<ItemCSV>()[cue.ID].type == ItemCSV::kCueType, cue, "ID",
                "needs a row of the cue type in item.csv");
        require(cue.score <= grades, cue, "score", fmt::format("must be from 1 to {}", grades));
        require(std::filesystem::exists(KV::ResManager::BundleFile(cue.resources)), cue, "resources", "names no model");
    }
}

void checkShelves() {
    for (const ShopEquipCSV& offer : CSVLoader::GetCSV<ShopEquipCSV>()) {
        const EquipmentCSV* cue = CSVLoader::GetCSV<EquipmentCSV>().find(offer.ID);
        const int shelf = !cue               ? ShopEquipCSV::kItemShelf
                          : cue->energy == 0 ? ShopEquipCSV::kPermanentCueShelf
                                             : ShopEquipCSV::kWearingCueShelf;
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
