// The writable folder, whose files hide the packaged ones, and how downloads get into it.
//
// Downloads wait in a staging folder until the set is complete. The game may be killed between any two writes, so
// two things hold at every moment:
//   - A line of the local list is true of the staged copy of its file if there is one, else of the copy in use.
//     A file in doubt has no line, and is fetched again.
//   - The files in use change only while a note of the coming version lies in the version folder. The note becomes
//     version.txt in the commit's last step; a start that finds it finishes the commit first.
//
// The update's own files (the part of a download, its line, the staged set and the check's folder) are the game's:
// whatever stands in their place and is not a plain file of its own, such as a link or a folder, is removed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/update/set_check.h"
#include "framework/update/version_files.h"

namespace update {

/// Holds no state of its own. What cannot be done is an exception.
class LocalContent {
public:
    /// The running game's, for its platform.
    LocalContent();

    const std::filesystem::path& folder() const { return folder_; }
    /// Makes the content's folder and its version folder folders of the game's own: a link or a file in the place of
    /// one is removed, and not followed, since what it leads to is not the game's.
    void claimFolders() const;
    std::filesystem::path versionFolder() const { return folder_ / kVersionFolder; }
    /// The text of a file of the game's own in the version folder. A missing one is empty, which makes all of the
    /// server's content look new; so is one larger than such a file may be, which is damaged, and removed with a
    /// warning so that it is replaced.
    std::string read(const char* versionFile) const;

    /// Where a download goes until it is staged. What arrives of a download that runs out of time waits beside it, in
    /// the engine's part, for the next start to resume it.
    std::filesystem::path incoming() const { return versionFolder() / "incoming"; }
    /// Readies `incoming()` for the download of this line: a part that an earlier download of the same path at the
    /// same version left is kept to resume, and any other is thrown away.
    void expect(const Resource& resource) const;

    /// False, with a warning, when a downloaded file in use cannot be used after all: the whole downloaded set, with
    /// its version files, is then set aside, beside the folder, for the packaged content and its version files.
    bool keepUsableDownloads() const;

    /// What has to be fetched to have everything that `server` lists, in its order: what is neither staged nor in
    /// use at the listed version. Staged files that are not part of that are thrown away, and so is a part of a
    /// download when nothing is to be fetched. An empty list is refused, and so is one with a path that leads astray.
    std::vector<Resource> prepareFor(const ResourceList& server) const;
    /// Takes a downloaded file in. Refuses a file that the server has changed since it listed it, and, with a
    /// ContentError, a bundle whose directory holds more than any may.
    void stage(const Resource& resource, const std::filesystem::path& downloaded) const;
    /// Also what arrived of a download that was cut short: it belongs to a set that will not be installed.
    void discardStaged() const;

    /// Throws unless every file that `set` lists would be in use, and usable, after the commit: a staged file can be
    /// damaged or removed while it waits.
    void checkStaged(const ResourceList& set) const;
    /// The check of what is staged, as the content will stand with it, since a table may name a row that another
    /// lacks; nothing when nothing is staged. The check's folder is emptied first.
    std::optional<CheckRun> prepareCheck(double seconds) const;
    /// Empties the check's folder, which holds nothing that outlives a check, as far as it can, and never throws.
    void clearCheck() const;
    /// Decides that the staged files are the content of this version.txt. Nothing in use has changed if it fails.
    void beginCommit(const std::string& versionText) const;
    /// Does nothing unless a commit has begun. When a file cannot be moved to its place, it throws, and the content in
    /// the folder is half of each version until a later start finishes the commit.
    void finishCommit() const;

    /// Whether the game would load anything that was downloaded.
    bool usesDownloads() const;
    /// Notes that a start runs on downloaded content, until it clears the mark: once it has reached its home screen, or
    /// while what it has read of the downloads so far has not stopped it.
    void markStart() const;
    void clearMark() const;
    /// Notes that the game stops on an error that downloaded content may be at fault for: a content error, or one
    /// that names a downloaded file.
    void noteStop(const std::exception& error) const;
    /// False, with a warning, when the last start on downloaded content ended early: before its home screen, on an
    /// error, a crash or a kill, or at any time on an error that the downloads may be at fault for. The downloads are
    /// then set aside as `keepUsableDownloads` does. A set on which two starts in a row end early is refused as a set
    /// that fails its check is.
    bool trustLastStart() const;

    /// Sets a version aside until the server has another; the staged files of it go too.
    void refuse(const std::string& version) const;
    bool refused(const std::string& version) const;

    /// Frees the room that the update's own leftovers take: what was set aside, and a stale part of a download.
    void makeRoom() const;

    /// For a list that was copied from the package: it says nothing true about files that were downloaded.
    void forgetDownloads() const;
    /// Removes the folder. gameVersion.txt goes last, so that a wipe that is cut short is made again.
    void wipe() const;

private:
    std::filesystem::path staging() const { return folder_ / kStagingFolder; }
    /// The names that a folder of scratch beside the content's may take, by the ending of the first.
    std::vector<std::filesystem::path> namesOf(const std::string& suffix) const;
    /// Removes each of those names that can be, and gives the first that is free then: one that cannot be removed
    /// stands in no one's way, and is tried again the next time.
    std::filesystem::path freshFolder(const std::string& suffix) const;
    /// The copy that the game would load now: the downloaded one, or else the packaged one.
    std::filesystem::path inUse(const std::filesystem::path& file) const;
    /// Moves the downloads aside, saying why; when that fails, the packaged content is used for the run all the same.
    void moveAside(const std::string& why) const;
    /// Fills an empty folder with links to the files that the game will load once the staged ones are in use.
    void linkAsInstalled(const std::filesystem::path& view) const;
    ResourceList list() const { return ResourceList(read(kListFile)); }
    void save(const ResourceList& list) const;
    void forget(const std::vector<std::filesystem::path>& files) const;
    void discardStagedBut(const std::vector<std::filesystem::path>& kept) const;

    std::filesystem::path folder_;
};

/// Removes whatever stands at `place` unless it is a plain file, so that nothing is written or read through a link, or
/// stopped by a folder; false when nothing is there any more.
bool ownFileAt(const std::filesystem::path& place);

}  // namespace update
