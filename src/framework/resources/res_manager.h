// The content bundles: levels, sounds, cue models and effects.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/service.h"
#include "engine/io/bundle.h"

namespace engine {
class Node;
}

namespace KV {

/// Opens each bundle on first use and keeps it for the run. A missing bundle or asset is an engine::ContentError.
class ResManager : public engine::Service<ResManager> {
public:
    /// The folder, under the data folder and under the packaged assets, that holds this platform's bundles.
    static std::optional<std::string> GetPlatformFolder();

    /// The downloaded copy of a bundle when there is one, else the packaged one.
    static std::filesystem::path BundleFile(const std::string& abName);
    /// For the rest of the run, whatever was downloaded: for a start whose downloads are in doubt and cannot be set
    /// aside, or are half of each of two versions.
    static void UsePackagedContent() { get().packagedOnly_ = true; }
    static bool UsesPackagedContentOnly() { return get().packagedOnly_; }

    /// The asset that the last part of `path` names; its folders do not matter.
    template <class T>
    static std::shared_ptr<const T> LoadAsset(const std::filesystem::path& path, const std::string& abName) {
        return get().bundle(abName).load<T>(path.filename());
    }

    /// For the few assets that may be missing. Their bundle may not.
    static bool HasAsset(const std::filesystem::path& path, const std::string& abName) {
        return get().bundle(abName).has(path.filename());
    }

    /// A new instance of an effect or cue model, at the top level of the scene. The caller destroys it.
    static engine::Node& GetEffect(const std::string& name, double scale);
    static engine::Node& GetUIEffect(const std::string& uipackage, const std::string& name, double scale);

    static void UnloadAll() { get().abDic.clear(); }

    // Before the update; see update/first_run.cpp

    /// Wipes the writable folder if its content belongs to another release, and says whether it did.
    static bool DeleteOldFile();
    /// Copies the packaged version files to the writable folder: all of them once a release, later any that is missing.
    static void MoveFile();
    /// From a path in the application's package to an absolute one. Does nothing but on Android.
    static void copyFile(const std::string& sourcePath, const std::string& filePath);

    static constexpr const char* WhiteList[] = {"level"};

private:
    engine::Bundle& bundle(const std::string& abName);

    /// A bundle, or why it did not open.
    struct Opened {
        std::unique_ptr<engine::Bundle> bundle;
        std::exception_ptr failure;
    };
    std::map<std::string, Opened> abDic;
    bool packagedOnly_ = false;
};

}  // namespace KV

struct GameConst {
    static constexpr const char* MODEL = "Model";
    static constexpr const char* UIROOT = "UIRoot";
    static constexpr const char* UI_FILE = "UIFile";
    static constexpr const char* AUDIO_MUSIC = "Sounds/music";
    static constexpr const char* AUDIO_SOUND = "Sounds/effect";
    static constexpr const char* AUDIO_SUFIXX = ".mp3";
    static constexpr const char* AUDIO_ABNAME = "Sounds";
    static constexpr const char* CONFIG = "Config/Config.json";
};
