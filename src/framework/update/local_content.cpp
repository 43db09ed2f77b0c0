#include "framework/update/local_content.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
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
/// The version of the downloads that a start runs on, until it has gone well, and on a second line how it stopped
/// if it stopped on an error that the downloads may be at fault for.
constexpr const char* kStartMark = "starting.txt";
/// How much of that error the mark keeps: enough to name the file, the row and the column.
constexpr size_t kLongestStopNote = 400;
/// The version whose downloads were set aside once after a start on them ended early.
constexpr const char* kEndedEarly = "ended-early.txt";
/// The version that is not fetched again until the server has another.
constexpr const char* kRefused = "refused.txt";
/// The folders of scratch beside the content's: what the check sees and writes, and downloads that were set aside.
constexpr const char* kCheckSuffix = ".check";
constexpr const char* kSetAsideSuffix = ".set-aside";
/// How many names such a folder may take, when the ones before cannot be removed.
constexpr int kFreshNames = 8;

/// The most that each file of the game's own in the version folder may hold. One that holds more is damaged, however
/// that came about, and is never read: a file that a start reads whole must not take its memory.
std::uintmax_t capOf(std::string_view name) {
    if (name == kListFile) return kLargestListText * 2;  // the server's lines, and the package's
    if (name == kPartNote) return kLargestListText;
    if (name == kStartMark) return kLargestVersionText + kLongestStopNote + kLargestVersionText;
    return kLargestVersionText;
}

/// Removes a folder of the game's, or whatever stands in its place, as far as it can; false, with a warning, when
/// something of it stays. A link is removed, and what it leads to is not touched.
bool removeOwn(const fs::path& place) {
    std::error_code failure;
    fs::remove_all(place, failure);
    if (!failure) return true;
    logWarning("{}: cannot be removed ({}), so it is left, and tried again later", place.string(), failure.message());
    return false;
}

/// By their paths from the folder; none when it is missing. Links count as files, and are not followed.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(fs::symlink_status(folder))) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (!fs::is_directory(entry.symlink_status())) files.push_back(entry.path().lexically_relative(folder));
    }
    return files;
}

/// Makes each folder from `base` down along `below` a folder of the game's own: whatever stands in the way, such as a
/// link or a file, is removed.
void makeOwnFolders(const fs::path& base, const fs::path& below) {
    fs::path at = base;
    for (const fs::path& part : below) {
        at /= part;
        const fs::file_type type = fs::symlink_status(at).type();
        if (type == fs::file_type::directory) continue;
        if (type != fs::file_type::not_found) fs::remove_all(at);
        fs::create_directory(at);
    }
}

}  // namespace

void LocalContent::claimFolders() const {
    makeOwnFolders(folder_.parent_path(), fs::path(folder_.filename()) / kVersionFolder);
}

std::vector<fs::path> LocalContent::namesOf(const std::string& suffix) const {
    std::vector<fs::path> names;
    for (int i = 0; i < kFreshNames; ++i)
        names.emplace_back(folder_.string() + suffix + (i == 0 ? "" : fmt::format("-{}", i + 1)));
    return names;
}

fs::path LocalContent::freshFolder(const std::string& suffix) const {
    std::optional<fs::path> free;
    for (const fs::path& name : namesOf(suffix)) {
        if (fs::symlink_status(name).type() != fs::file_type::not_found && !removeOwn(name)) continue;
        if (!free) free = name;
    }
    if (!free) throw std::runtime_error(fmt::format("{}{}: none of its names can be used", folder_.string(), suffix));
    return *free;
}

bool ownFileAt(const fs::path& place) {
    const fs::file_type type = fs::symlink_status(place).type();
    if (type == fs::file_type::regular) return true;
    if (type != fs::file_type::not_found) fs::remove_all(place);
    return false;
}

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
            moveAside(fmt::format("The downloaded {} cannot be used ({})", file.string(), failure.what()));
            return false;
        }
    }
    return true;
}

void LocalContent::moveAside(const std::string& why) const {
    try {
        const fs::path aside = freshFolder(kSetAsideSuffix);
        logWarning("{}, so all that was downloaded is set aside in {} and the packaged content is used", why,
                   aside.string());
        fs::rename(folder_, aside);
    } catch (const std::exception& failure) {
        logWarning("{}, and the downloads cannot be set aside ({}), so this start runs on the packaged content", why,
                   failure.what());
        KV::ResManager::UsePackagedContent();
    }
}

std::string LocalContent::read(const char* versionFile) const {
    const fs::path file = versionFolder() / versionFile;
    if (!ownFileAt(file)) return "";
    std::error_code failure;
    if (const std::uintmax_t size = fs::file_size(file, failure); !failure && size > capOf(versionFile)) {
        logWarning("{} holds {} bytes, more than the {} that it may, so it is taken as damaged and replaced",
                   file.string(), size, capOf(versionFile));
        fs::remove(file);
        return "";
    }
    return readFile(file).value_or("");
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
        const bool staged = fs::is_regular_file(fs::symlink_status(staging() / *file));
        if (local.has(resource) && (staged || mayDescribeFile(resource.version, inUse(*file)))) {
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
    const fs::path note = versionFolder() / kPartNote, part = partOf(incoming());
    ownFileAt(incoming());
    const bool kept = ownFileAt(part) && ownFileAt(note);
    if (kept && ResourceList(read(kPartNote)).has(resource)) return;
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
    makeOwnFolders(folder_, fs::path(kStagingFolder) / file.parent_path());
    // A folder in the file's place may hold staged files of the set, whose lines then go with them.
    std::vector<fs::path> inTheWay;
    for (const fs::path& below : filesBelow(staging() / file)) inTheWay.push_back(file / below);
    forget(inTheWay);
    ownFileAt(staging() / file);
    fs::rename(downloaded, staging() / file);
    try {
        checkFile(staging() / file, nullptr);
    } catch (const ContentError& failure) {
        // Only a bundle over a cap is refused for what it holds: one that does not open may have been cut short.
        if (!dynamic_cast<const OverCapError*>(&failure)) throw std::runtime_error(failure.what());
        throw;
    }

    ResourceList local = list();
    local.put(resource);
    save(local);
}

void LocalContent::checkStaged(const ResourceList& set) const {
    for (const Resource& resource : set.resources()) {
        const fs::path file = resource.file().value();
        if (ownFileAt(staging() / file)) {
            checkFile(staging() / file, &resource);
        } else if (!mayDescribeFile(resource.version, inUse(file))) {
            throw std::runtime_error(resource.urlPath() + " is not staged, and the copy in use is another version");
        }
    }
}

std::optional<CheckRun> LocalContent::prepareCheck(double seconds) const {
    if (filesBelow(staging()).empty()) return std::nullopt;
    const fs::path folder = freshFolder(kCheckSuffix);
    CheckRun run{.view = folder / "view",
                 .scratch = folder / "data",
                 .fresh = std::vector<fs::path>(),
                 .output = folder / "output",
                 .seconds = seconds};
    for (const fs::path& file : filesBelow(staging())) {
        if (isBundle(file)) run.fresh->push_back(run.view / folder_.filename() / file);
    }
    fs::create_directories(run.scratch);
    linkAsInstalled(run.view);
    return run;
}

void LocalContent::clearCheck() const {
    for (const fs::path& name : namesOf(kCheckSuffix)) {
        if (fs::symlink_status(name).type() != fs::file_type::not_found) removeOwn(name);
    }
}

void LocalContent::linkAsInstalled(const fs::path& view) const {
    const auto link = [](const fs::path& file, const fs::path& place) {
        fs::create_directories(place.parent_path());
        fs::remove(place);
        fs::create_symlink(file, place);
    };
    // The package is the installer's, and may be reached through a link, which is followed.
    const fs::path packaged = fs::canonical(Device::get().assetsFolder);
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
    // A note that is damaged decides nothing: the staged files then wait for the update to check them again.
    if (!ownFileAt(note) || read(kComingVersionFile).empty()) return;
    try {
        for (const fs::path& file : filesBelow(staging())) fs::rename(staging() / file, folder_ / file);
        fs::remove_all(staging());
        fs::rename(note, versionFolder() / kVersionFile);
    } catch (const fs::filesystem_error& failure) {
        throw std::runtime_error(
            fmt::format("{}: cannot finish the update ({})", failure.path2().string(), failure.code().message()));
    }
}

bool LocalContent::usesDownloads() const {
    if (KV::ResManager::UsesPackagedContentOnly()) return false;
    return std::ranges::any_of(filesBelow(folder_), [](const fs::path& file) {
        return *file.begin() != kVersionFolder && *file.begin() != kStagingFolder;
    });
}

void LocalContent::markStart() const {
    if (usesDownloads()) writeFile(versionFolder() / kStartMark, contentVersion(read(kVersionFile)));
}

void LocalContent::clearMark() const {
    std::error_code ignored;
    fs::remove(versionFolder() / kStartMark, ignored);
}

void LocalContent::noteStop(const std::exception& error) const {
    const bool maybeDownloads = dynamic_cast<const ContentError*>(&error) != nullptr ||
                                std::string_view(error.what()).find(folder_.string()) != std::string_view::npos;
    if (!maybeDownloads) return;
    guarded([&] {
        if (!usesDownloads()) return;
        // A mark that is there already is the one that the start set while it had not reached its home screen.
        const bool beforeHome = fs::exists(fs::symlink_status(versionFolder() / kStartMark));
        const std::string what = std::string(error.what()).substr(0, kLongestStopNote);
        writeFile(versionFolder() / kStartMark,
                  fmt::format("{}\nstopped {} its home screen on an error ({})", contentVersion(read(kVersionFile)),
                              beforeHome ? "before" : "after", replaceAll(what, "\n", " ")));
    });
}

bool LocalContent::trustLastStart() const {
    const fs::path mark = versionFolder() / kStartMark;
    if (!ownFileAt(mark)) {
        // The last start neither ended before its home screen nor stopped on what it downloaded, which breaks the row
        // of early ends. Reaching the home screen alone does not: a set may stop the game at its first stroke.
        std::error_code ignored;
        fs::remove(versionFolder() / kEndedEarly, ignored);
        return true;
    }
    const std::string note = read(kStartMark);
    const size_t lineEnd = std::min(note.find('\n'), note.size());
    const std::string version = note.substr(0, lineEnd);
    const std::string how = lineEnd < note.size() ? note.substr(lineEnd + 1) : "ended before its home screen";
    const bool again = !version.empty() && read(kEndedEarly) == version;
    moveAside(fmt::format("The last start on downloaded content (version {}) {}{}", version, how,
                          again ? ", and as it did so twice, the server's next version is awaited" : ""));
    if (again) {
        refuse(version);
    } else {
        writeFile(versionFolder() / kEndedEarly, version);
    }
    return false;
}

void LocalContent::refuse(const std::string& version) const {
    discardStaged();
    writeFile(versionFolder() / kRefused, version);
}

bool LocalContent::refused(const std::string& version) const { return !version.empty() && read(kRefused) == version; }

void LocalContent::makeRoom() const {
    for (const char* suffix : {kSetAsideSuffix, kCheckSuffix}) {
        for (const fs::path& name : namesOf(suffix)) {
            if (fs::symlink_status(name).type() != fs::file_type::not_found) removeOwn(name);
        }
    }
    fs::remove_all(partOf(incoming()));
    fs::remove_all(versionFolder() / kPartNote);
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
        throw std::runtime_error(failure.path1().string() + ": cannot remove another release's content (" +
                                 failure.code().message() + ")");
    }
}

}  // namespace update
