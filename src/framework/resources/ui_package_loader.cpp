/*
 * Registers a UI package from its two bundles; try_emplace keeps pictures that are already open,
 * while the layouts are opened anew.
 */
#include "framework/resources/ui_package_loader.h"

#include "engine/ui/package.h"

using namespace engine;
using KV::ResManager;

void UIPackageLoader::AddPackage(const std::string& UIName) {
    Bundle& resources = get().resDic.try_emplace(UIName, ResManager::BundleFile(UIName + "_res")).first->second;
    Bundle description(ResManager::BundleFile(UIName + "_des"));
    ui::Packages::get().add(UIName, description, resources);
}
