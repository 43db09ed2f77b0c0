/*
 * Holds the tables of items, cues and offers against the pictures, models and controller pages
 * that show them. The packages are added first, because the page counts come from components
 * created out of them.
 */
#include "app/checks/check_shop.h"

#include "app/checks/require.h"
#include "framework/resources/res_manager.h"
#include "framework/resources/ui_package_loader.h"

namespace app {
using namespace KV::Scripts::module::Game;
namespace {

// Creates the component just to count its controller's pages, and lets it go on return.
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
    // A grade is shown in both components, so the one with fewer pages sets the limit: with 5 and
    // 4 pages, a score of 5 is refused.
    const int grades = std::min(pagesOf("CommonUI", "Grade", "score"), pagesOf("ShopUI", "ShopCueCell", "grade"));
    for (const EquipmentCSV& cue : cues) {
        require(CSVLoader::GetCSV<ItemCSV>()[cue.ID].type == ItemCSV::kCueType, cue, "ID",
                "needs a row of the cue type in item.csv");
        require(cue.score <= grades, cue, "score", fmt::format("must be from 1 to {}", grades));
        require(std::filesystem::exists(KV::ResManager::BundleFile(cue.resources)), cue, "resources", "names no model");
    }
}

void checkShelves() {
    // A cue on the item shelf would be sold again once owned, for nothing, and an item on a cue shelf has no cue to
    // show. Either cue shelf may hold any cue, and a price of 0 is free.
    for (const ShopEquipCSV& offer : CSVLoader::GetCSV<ShopEquipCSV>()) {
        // Both sides must agree: a cue has to be off the item shelf, and anything that is no cue
        // has to be on it.
        const bool cue = CSVLoader::GetCSV<EquipmentCSV>().find(offer.ID) != nullptr;
        require(cue == (offer.type != ShopEquipCSV::kItemShelf), offer, "type",
                cue ? "must be a shelf of cues for a cue"
                    : fmt::format("must be {} for an item", ShopEquipCSV::kItemShelf));
    }
}

// An offer's ID is held to the number of pages of its heap: with 6 pages, 6 passes and 7 is
// refused.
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
