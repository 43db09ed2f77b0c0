/*
 * Hands the desktop's phone the functions through which it reaches the UI packages and the shop
 * table, and points the purchase popup and the native ad opener at the game's own code.
 */
#include "app/native_wiring.h"

#include "desktop/phone.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/common_tools.h"
#include "native/ads/ad_manager.h"
#include "screens/gifts/get_gift_ui.h"

namespace app {
using namespace KV::Scripts::module::Game;
namespace {

// Looks the id up in the diamond table, and gives nothing for an id without a row. A row of 60
// diamonds is named "60 钻石".
std::optional<desktop::Product> findProduct(int payId) {
    const ShopDiamondCSV* row = CSVLoader::GetCSV<ShopDiamondCSV>().find(payId);
    if (!row) return std::nullopt;
    return desktop::Product{fmt::format("{} 钻石", row->diamonds), row->price};
}

void openNativeAd(const std::string& placement, int width, int height, int x, int y) {
    Zr::ADManager::Instance()->OpenYsAd(placement, width, height, x, y);
}

}  // namespace

void connectNativeServices(const std::string& channel, const std::string& promoService) {
    desktop::Phone::attach({channel, promoService, UIPackageLoader::AddPackage, findProduct});
    Zr::PurchasePopups::get().openReceived = showReceived;
    CommonTools::get().nativeAdOpener = openNativeAd;
}

}  // namespace app
