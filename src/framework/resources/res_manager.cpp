/*
 * Turns bundle and asset names into files, open bundles and scene instances. Bundle names are
 * lower-cased for the file and for the cache key alike, so "Level" and "level" share one entry. An
 * entry keeps either the open bundle or the error of its failed opening until UnloadAll clears the
 * cache.
 */
#include "framework/resources/res_manager.h"

#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"

namespace KV {
using namespace engine;
namespace {

Node& instantiate(const std::string& folder, const std::string& name, double scale) {
    // The bundle bears the prefab's own name; the folder is dropped by LoadAsset, which looks up
    // the file name alone.
    Node& instance = ResManager::LoadAsset<Template>(folder + name + ".prefab", name)->instantiate();
    instance.setLocalScale(Vec3(scale));
    return instance;
}

}  // namespace

std::optional<std::string> ResManager::GetPlatformFolder() {
    switch (Device::get().platform) {
        case Platform::Android:
        case Platform::WindowsEditor: return "Android";
        case Platform::IPhone: return "iOS";
        case Platform::MacEditor: return "OSX";
        case Platform::WindowsPlayer: return "WindowsPlayer";
        case Platform::Other: break;
    }
    return std::nullopt;
}

std::filesystem::path ResManager::BundleFile(const std::string& abName) {
    // On an iPhone "Level" becomes iOS/level.bundle; a platform without a folder gives plain
    // level.bundle.
    const auto file = std::filesystem::path(GetPlatformFolder().value_or("")) / (toLower(abName) + ".bundle");
    const auto downloaded = Device::get().dataFolder / file;
    return !get().packagedOnly_ && std::filesystem::exists(downloaded) ? downloaded : Device::get().assetsFolder / file;
}

Bundle& ResManager::bundle(const std::string& abName) {
    Opened& opened = abDic[toLower(abName)];
    // A remembered ContentError is thrown again without another try at the file. Other exceptions
    // leave the entry empty, so the next call tries again.
    if (!opened.bundle && !opened.failure) {
        try {
            opened.bundle = std::make_unique<Bundle>(BundleFile(abName));
        } catch (const ContentError&) {
            opened.failure = std::current_exception();
        }
    }
    if (opened.failure) std::rethrow_exception(opened.failure);
    return *opened.bundle;
}

Node& ResManager::GetEffect(const std::string& name, double scale) {
    return instantiate("Assets/Arts/Effect/Prefabs/", name, scale);
}

Node& ResManager::GetUIEffect(const std::string& uipackage, const std::string& name, double scale) {
    return instantiate("Assets/_Resources/UIPrefabs/" + uipackage + "/", name, scale);
}

}  // namespace KV
