// Brings UI packages from their bundles to the toolkit.
#pragma once

#include <map>
#include <string>

#include "engine/core/service.h"
#include "framework/resources/res_manager.h"

/// A package is two bundles: its layouts, read at each registration, and its pictures, which stay open for the run.
class UIPackageLoader : public engine::Service<UIPackageLoader> {
public:
    static std::optional<std::string> GetPlatformFolder() { return KV::ResManager::GetPlatformFolder(); }

    /// Replaces an earlier registration. A missing bundle is an engine::ContentError.
    static void AddPackage(const std::string& UIName);
    /// Closes the bundles of pictures.
    static void Dispose() { get().resDic.clear(); }

private:
    std::map<std::string, engine::Bundle> resDic;
};
