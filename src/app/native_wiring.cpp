#include "app/native_wiring.h"

#include "desktop/phone.h"
#include "framework/resources/ui_package_loader.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "framework/tables/csv_loader.h"
#include "framework/tables/rewards.h"
#include "framework/tools/common_tools.h"
#include "native/ads/ad_manager.h"

namespace app {
using namespace KV::Scripts::module::Game;
namespace {

std::optional<desktop::Product> findProduct(int payId) {
    const ShopDiamondCSV* row = CSVLoader::GetCSV<ShopDiamondCSV>().find(payId);
    if (!row) return std::nullopt;
    return desktop::Product{fmt::format("{} 钻石", row->diamonds), row->price};
}

void announcePurchase(const std::string& rewards) {
    openScreen<TipsUI>(fmt::format("获得 {} 钻石", parseRewards(rewards).at(0).count));
}

void openNativeAd(const std::string& placement, int width, int height, int x, int y) {
    Zr::ADManager::Instance()->OpenYsAd(placement, width, height, x, y);
}

}  // namespace

void connectNativeServices(const std::string& channel) {
    desktop::Phone::attach({channel, UIPackageLoader::AddPackage, findProduct});
    Zr::PurchasePopups::get().openReceived = announcePurchase;
    CommonTools::get().nativeAdOpener = openNativeAd;
}

}  // namespace app
