// ResManager's part in the start: readying the writable folder for this release.
#include "engine/core/device.h"
#include "engine/io/java_bridge.h"
#include "engine/io/prefs.h"
#include "framework/init_data.h"
#include "framework/resources/res_manager.h"
#include "framework/update/local_content.h"

namespace KV {
namespace fs = std::filesystem;
using namespace engine;
using namespace update;
namespace {

constexpr const char* kMovedKey = "isMoved";

/// The Java class that can read the application's package; it is given the activity on first use.
struct FileManager : Service<FileManager> {
    FileManager() { _fileManager.call("init", _androidJavaObject); }

    const JavaObject _androidJavaObject = JavaObject::activity();
    const JavaObject _fileManager = JavaObject::ofClass("MyJar");
};

void copyFromPackage(const fs::path& source, const fs::path& target) {
    fs::create_directories(target.parent_path());
    if (Device::get().platform == Platform::Android) {
        ResManager::copyFile(source, target);
    } else {
        fs::copy_file(Device::get().assetsFolder / source, target, fs::copy_options::overwrite_existing);
    }
}

}  // namespace

bool ResManager::DeleteOldFile() {
    const LocalContent content;
    const std::string release = content.read(kGameVersionFile);
    // Missing, or damaged and so removed: as at a first start, nothing is deleted.
    if (!fs::exists(content.versionFolder() / kGameVersionFile)) return false;
    if (firstField(release) == Scripts::module::Game::InitData::version) return false;
    Prefs::get().setInt(kMovedKey, 0);
    content.wipe();
    return true;
}

void ResManager::MoveFile() {
    const LocalContent content;
    const bool moved = Prefs::get().getInt(kMovedKey) == 1;
    for (const std::string_view name : {kGameVersionFile, kListFile, kVersionFile}) {
        const fs::path target = content.versionFolder() / name;
        if (moved && fs::exists(target)) continue;
        copyFromPackage(fs::path(GetPlatformFolder().value()) / kVersionFolder / name, target);
        if (name == kListFile) content.forgetDownloads();
    }
    if (!moved) Prefs::get().setInt(kMovedKey, 1);
}

void ResManager::copyFile(const std::string& sourcePath, const std::string& filePath) {
    if (Device::get().platform != Platform::Android) return;
    FileManager::get()._fileManager.call("copyFile", sourcePath, filePath);
}

}  // namespace KV
