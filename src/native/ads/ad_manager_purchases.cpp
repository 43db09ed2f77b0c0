// ADManager: purchases.
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/screen/layer_manager.h"
#include "framework/screen/tips_ui.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/numbers.h"
#include "native/ads/ad_manager.h"
#include "native/android_manager.h"

namespace Zr {
using namespace engine;
using namespace KV::Scripts::module::Game;
namespace {

constexpr const char* kOrdersKey = "cachedOrderSet";

bool onAndroid() { return Device::get().platform == Platform::Android; }

/// Orders and the saved ids are all read through here, so an id is the same wherever it comes from. A "$" ends an
/// order id on every path, as it ends the payload of a pay answer.
std::string orderIdOf(std::string_view field) { return std::string(trim(field.substr(0, field.find('$')))); }

bool holds(const std::vector<std::string>& ids, Text id) { return std::ranges::find(ids, id) != ids.end(); }

void showReceived(int diamonds) {
    if (diamonds > 0) PurchasePopups::get().openReceived(formatRewards({{ItemId::kDiamond, diamonds}}));
}

}  // namespace

void ADManager::OrderPay(int payId) {
    if (onAndroid()) AndroidManager::OrderPay(payId);
}

JavaStrings ADManager::GetLostPayList() { return onAndroid() ? AndroidManager::GetLostPayList() : JavaStrings(); }

void ADManager::ClearLostPayList() {
    if (onAndroid()) AndroidManager::ClearLostPayList();
}

void ADManager::PayCallBack(Text param) {
    const std::vector<std::string> parts = split(param, '$');
    const std::string& kind = parts[0];
    if (kind == "PaySuccess" && parts.size() > 1) {
        OnPaySuccess(parts[1]);
    } else if (kind == "PayFail") {
        openScreen<TipsUI>("支付失败");
    } else if (kind == "PayCancel") {
        openScreen<TipsUI>("支付取消");
    } else {
        logMalformedAnswer("PayCallBack");
    }
}

void ADManager::OnPaySuccess(Text orderInfo) { showReceived(credit({orderInfo}).diamonds); }

void ADManager::LostPayListUpdate(Text /*param*/) {
    const Credit credited = credit(GetLostPayList());
    showReceived(credited.diamonds);
    if (!credited.incomplete) ClearLostPayList();
}

ADManager::Credit ADManager::credit(const std::vector<std::string>& orders) {
    Credit total;
    for (const std::string& order : orders) {
        const std::vector<std::string> fields = split(order, '|');
        const std::string orderId = fields.size() < 2 ? "" : orderIdOf(fields[1]);
        if (orderId.empty()) {
            logError("An order without an id cannot be credited");
            continue;
        }
        const std::string payId(trim(fields[0]));
        if (holds(GetCachedOrderSet(), orderId)) {
            logError("重复订单，还想继续薅？？？");
        } else if (const auto* product = CSVLoader::GetCSV<ShopDiamondCSV>().find(payId)) {
            // Recorded as credited with its diamonds, and only when the wallet takes them.
            const UserData::Change diamonds{ItemId::kDiamond, product->diamonds, rewardFrom(rowName(*product))};
            if (!UserData::GetInstance().Allows({diamonds})) {
                logError("The order {} waits until the diamonds fit", orderId);
                total.incomplete = total.waiting = true;
                continue;
            }
            GetCachedOrderSet().push_back(orderId);
            SaveCachedOrderSet();
            // A screen that fails to show the new balance must not hold up the rest.
            guarded([&] { UserData::GetInstance().Exchange({diamonds}); });
            total.diamonds += product->diamonds;
        } else {
            logError("The order {} is left uncredited: there is no pay id {}", orderId, payId);
            total.incomplete = true;
        }
    }
    // The ids and their diamonds reach the disk together, before the SDK can be told to forget the orders.
    Prefs::get().commit();
    if (total.waiting) openScreen<TipsUI>("钻石已达上限，本次购买的钻石将在有空位时到账");
    return total;
}

std::vector<std::string>& ADManager::GetCachedOrderSet() {
    if (cachedOrderSet) return *cachedOrderSet;
    std::vector<std::string> ids;
    for (const std::string& field : split(Prefs::get().getString(kOrdersKey), '|')) {
        const std::string id = orderIdOf(field);
        if (!id.empty() && !holds(ids, id)) ids.push_back(id);
    }
    return cachedOrderSet.emplace(std::move(ids));
}

void ADManager::SaveCachedOrderSet() {
    std::string text;
    for (const std::string& id : GetCachedOrderSet()) text += id + "|";
    Prefs::get().setString(kOrdersKey, text);
}

}  // namespace Zr
