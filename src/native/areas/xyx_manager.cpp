/*
 * Keeps the promoted items and decides which is shown next. LoadRemoteData fetches the parsed
 * lists from the platform and gives each one a rotation: enablePushList holds the free indexes,
 * unEnablePushList those handed out. GetEnablePushIndex moves an index from the first to the
 * second, and it stays out until PushToEnablePushData returns it. handleClick reports a click and
 * then opens the link in the way the item names.
 */
#include "native/areas/xyx_manager.h"

#include <numeric>

#include "engine/core/random.h"
#include "engine/io/bundle.h"
#include "native/areas/core_manager.h"
#include "native/areas/pay_manager.h"

namespace Zr {
using namespace engine;

PushLists XyxAndroid::LoadRemoteData() {
    const std::string config = NativeGetConfigString();
    logInfo(" configStr : {}", config);
    return DealPushData(config);
}

PushLists XyxPc::LoadRemoteData() {
    const Bundle& resources = builtInResources();
    return resources.has("test") ? DealPushData(resources.read("test")) : PushLists();
}

void XyxManager::Exposure(Text reportUrl, Text icon) {
    logInfo("Exposure linkUrl : {} adShowUrl: {}", reportUrl, icon);
    mInterface->Exposure(reportUrl, icon);
}

void XyxManager::handleClick(const XYXItem& item) {
    // The report comes first and does not depend on the open value; a value matched by no branch
    // below opens nothing.
    Exposure(item.adClickUrl, item.icon);
    if (item.open == "url") CoreManager::Instance()->OpenInnerUrl(item.linkUrl);
    if (item.open == "miniProgram") OpenMiniProgram(item.linkUrl, item.param);
    if (item.open == "market") PayManager::Instance()->OpenMarket(item.linkUrl);
    if (item.open == "download") DownloadApp(item.linkUrl);
    if (item.open == "marketplus") CoreManager::Instance()->OpenMarketPlus(item.linkUrl, item.param);
}

void XyxManager::LoadRemoteData() {
    pushDistributeDt.clear();
    for (auto& [name, items] : mInterface->LoadRemoteData()) {
        std::vector<int> indexes(items.size());
        std::iota(indexes.begin(), indexes.end(), 0);
        // The count is taken from indexes because items has been moved from by then. Three items
        // start with {0, 1, 2} free and three picks in order.
        pushDistributeDt[name] = {std::move(items), indexes, {}, int(indexes.size())};
    }
}

bool XyxManager::IsHavePushItemByKey(Text key) const {
    const auto list = pushDistributeDt.find(key);
    return list != pushDistributeDt.end() && !list->second.xyxItems.empty();
}

std::vector<std::string> XyxManager::AllIcons() const {
    std::vector<std::string> icons;
    for (const auto& [key, list] : pushDistributeDt) {
        for (const XYXItem& item : list.xyxItems) icons.push_back(item.icon);
    }
    return icons;
}

int XyxManager::GetEnablePushIndex(Text key) {
    if (!IsHavePushItemByKey(key)) return -1;
    PushDistribute& list = pushDistributeDt.at(key);
    std::vector<int>& free = list.enablePushList;
    if (free.empty()) return -1;

    // The last free one was the last to be shown, so chance passes over it.
    const int place = list.enCount > 0 ? 0 : Random::get().between(0, std::max(int(free.size()) - 2, 0));
    // With {0, 1, 2} free and no ordered picks left, the upper bound above is 3 - 2 = 1, so place
    // 2 is out of reach; a single free item gives -1, raised to 0.
    list.enCount = std::max(list.enCount - 1, 0);
    const int index = free[place];
    logInfo("GetEnablePushIndex index: {}", index);
    free.erase(free.begin() + place);
    list.unEnablePushList.push_back(index);
    return index;
}

void XyxManager::PushToEnablePushData(int index, Text key) {
    if (!IsHavePushItemByKey(key)) return;
    PushDistribute& list = pushDistributeDt.at(key);
    // Only an index that was out goes back, so returning it twice adds no duplicate. It joins the
    // end, the place that a chance pick passes over.
    if (std::erase(list.unEnablePushList, index) > 0) list.enablePushList.push_back(index);
}

}  // namespace Zr
