#include "framework/update/local_content.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/io/bundle.h"
#include "engine/io/files.h"
#include "engine/io/http.h"
#include "framework/resources/res_manager.h"
#include "framework/update/content_check.h"

namespace update {
namespace fs = std::filesystem;
using namespace engine;
namespace {

constexpr const char* kComingVersionFile = "version.next";
/// The line of the list that the part of a download in the version folder belongs to.
constexpr const char* kPartNote = "incoming.line";

/// By their paths from the folder; none when it is missing.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(folder));
    }
    return files;
}

void readInFull(const fs::path& file) {
    const Bundle bundle(file);
    for (const std::string& name : bundle.names()) bundle.read(name);
}

}  // namespace

LocalContent::LocalContent() : folder_(Device::get().dataFolder / KV::ResManager::GetPlatformFolder().value()) {}

fs::path LocalContent::inUse(const fs::path& file) const {
    return fs::exists(folder_ / file) ? folder_ / file : Device::get().assetsFolder / folder_.filename() / file;
}

bool LocalContent::keepUsableDownloads() const {
    const ResourceList local = list();
    for (const fs::path& file : filesBelow(folder_)) {
        if (*file.begin() == kVersionFolder || *file.begin() == kStagingFolder) continue;
        // While an update is staged, a line may be true of a staged copy that has gone; prepareFor finds that out.
        const Resource* listed = fs::exists(staging()) ? nullptr : local.leadingTo(file);
        try {
            checkDownload(folder_ / file, listed);
        } catch (const std::exception& failure) {
            logWarning(
                "The downloaded {} cannot be used ({}), so all that was downloaded is set aside in {} and the "
                "packaged content is used",
                file.string(), failure.what(), setAside().string());
            moveAside();
            return false;
        }
    }
    return true;
}

void LocalContent::moveAside() const {
    try {
        fs::remove_all(setAside());
        fs::rename(folder_, setAside());
    } catch (const fs::filesystem_error& failure) {
        throw FatalError(failure.path1().string() + ": cannot set aside downloaded content that cannot be used (" +
                         failure.code().message() + ")");
    }
}

std::string LocalContent::read(const char* versionFile) const {
    return readFile(versionFolder() / versionFile).value_or("");
}

void LocalContent::save(const ResourceList& list) const { writeFile(versionFolder() / kListFile, list.text()); }

void LocalContent::forget(const std::vector<fs::path>& files) const {
    if (ResourceList local = list(); local.forget(files)) save(local);
}

std::vector<Resource> LocalContent::prepareFor(const ResourceList& server) const {
    if (server.resources().empty()) throw std::runtime_error("the resource list is empty");
    const ResourceList local = list();
    std::vector<Resource> wanted;
    std::vector<fs::path> current;
    for (const Resource& resource : server.resources()) {
        const auto file = resource.file();
        if (!file) throw std::runtime_error("the resource list has a path that is not allowed: " + resource.urlPath());
        if (local.has(resource) && (fs::exists(staging() / *file) || mayDescribeFile(resource.version, inUse(*file)))) {
            current.push_back(*file);
        } else {
            wanted.push_back(resource);
        }
    }
    discardStagedBut(current);
    if (wanted.empty()) fs::remove(partOf(incoming()));
    return wanted;
}

void LocalContent::expect(const Resource& resource) const {
    const fs::path note = versionFolder() / kPartNote;
    if (ResourceList(readFile(note).value_or("")).has(resource)) return;
    // The note goes first: a part without one is never taken for another file's.
    fs::remove(note);
    fs::remove(partOf(incoming()));
    writeFile(note, resource.line);
}

void LocalContent::discardStaged() const {
    discardStagedBut({});
    fs::remove(partOf(incoming()));
    fs::remove(versionFolder() / kPartNote);
}

void LocalContent::discardStagedBut(const std::vector<fs::path>& kept) const {
    const std::set<fs::path> keep(kept.begin(), kept.end());
    std::vector<fs::path> discarded = filesBelow(staging());
    std::erase_if(discarded, [&](const fs::path& file) { return keep.contains(file); });
    forget(discarded);
    for (const fs::path& file : discarded) fs::remove(staging() / file);
    if (kept.empty()) fs::remove_all(staging());
}

void LocalContent::stage(const Resource& resource, const fs::path& downloaded) const {
    if (!mayDescribeFile(resource.version, downloaded)) {
        fs::remove(downloaded);
        throw std::runtime_error(resource.urlPath() + " is not the version that was listed");
    }
    const fs::path file = resource.file().value();
    forget({file});
    fs::create_directories((staging() / file).parent_path());
    fs::rename(downloaded, staging() / file);
    if (isBundle(file)) readInFull(staging() / file);

    ResourceList local = list();
    local.put(resource);
    save(local);
}

void LocalContent::checkBeforeCommit(const ResourceList& set, const SetCheck& checkSet) const {
    for (const Resource& resource : set.resources()) {
        const fs::path file = resource.file().value();
        if (fs::exists(staging() / file)) {
            checkDownload(staging() / file, &resource);
        } else if (!mayDescribeFile(resource.version, inUse(file))) {
            throw std::runtime_error(resource.urlPath() + " is not staged, and the copy in use is another version");
        }
    }
    if (filesBelow(staging()).empty()) return;
    const TemporaryFolder view;
    linkAsInstalled(view.path());
    checkSet(view.path());
}

void LocalContent::linkAsInstalled(const fs::path& view) const {
    const auto link = [](const fs::path& file, const fs::path& place) {
        fs::create_directories(place.parent_path());
        fs::remove(place);
        fs::create_symlink(file, place);
    };
    const fs::path& packaged = Device::get().assetsFolder;
    for (const fs::path& file : filesBelow(packaged)) link(packaged / file, view / file);
    // Each layer hides the one before it, as the loaders look in the writable folder before the packaged one.
    for (const fs::path& place : {folder_, staging()}) {
        for (const fs::path& file : filesBelow(place)) {
            if (*file.begin() != kVersionFolder && *file.begin() != kStagingFolder)
                link(place / file, view / folder_.filename() / file);
        }
    }
}

void LocalContent::beginCommit(const std::string& versionText) const {
    // Whatever could stand in a file's way has to show now, while giving up is still harmless.
    for (const fs::path& file : filesBelow(staging())) {
        const fs::path target = folder_ / file;
        fs::create_directories(target.parent_path());
        if (fs::is_directory(target)) throw std::runtime_error(target.string() + " is a folder");
    }
    writeFile(versionFolder() / kComingVersionFile, versionText);
}

void LocalContent::finishCommit() const {
    const fs::path note = versionFolder() / kComingVersionFile;
    if (!fs::exists(note)) return;
    try {
        for (const fs::path& file : filesBelow(staging())) fs::rename(staging() / file, folder_ / file);
        fs::remove_all(staging());
        fs::rename(note, versionFolder() / kVersionFile);
    } catch (const fs::filesystem_error& failure) {
        throw FatalError(failure.path1().string() + ": cannot finish the update (" + failure.code().message() + ")");
    }
}

void LocalContent::forgetDownloads() const {
    std::vector<fs::path> downloaded = filesBelow(folder_);
    std::ranges::copy(filesBelow(staging()), std::back_inserter(downloaded));
    forget(downloaded);
}

void LocalContent::wipe() const {
    const fs::path last = versionFolder() / kGameVersionFile;
    try {
        for (const fs::path& file : filesBelow(folder_)) {
            if (folder_ / file != last) fs::remove(folder_ / file);
        }
        fs::remove_all(folder_);
    } catch (const fs::filesystem_error& failure) {
        throw FatalError(failure.path1().string() + ": cannot remove another release's content (" +
                         failure.code().message() + ")");
    }
}

}  // namespace update
