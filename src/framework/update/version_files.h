// The three text files that say what a set of content is. The game is packaged with them, keeps its own in the
// writable folder, and compares those with the resource server's.
//
//     version.txt       the content's version, then anything after a "|"
//     resList.txt       a line "path|version" for each file; further fields, and lines without a "|", do not count
//     gameVersion.txt   the release that the content belongs to, exactly, then anything after a "|"
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace update {

inline constexpr const char* kVersionFolder = "VersionNo";
inline constexpr const char* kStagingFolder = "down";
inline constexpr const char* kVersionFile = "version.txt";
inline constexpr const char* kListFile = "resList.txt";
inline constexpr const char* kGameVersionFile = "gameVersion.txt";

/// version.txt is one short line: a digest, and perhaps a remark.
inline constexpr std::size_t kLargestVersionText = std::size_t{1} << 10;
/// The list has a line of some forty bytes for each file of the content, which has fewer than a hundred. Once read, a
/// line costs a few hundred bytes, so that a list this long costs less than 20 MB even of the shortest lines.
inline constexpr std::size_t kLargestListText = std::size_t{256} << 10;

std::string firstField(std::string_view text);
/// The part of a version.txt that is compared: its first field, without line breaks.
std::string contentVersion(std::string_view text);

/// A version that follows from the bytes: their FNV-1a, which unlike std::hash is the same on every machine.
std::string digestOf(std::string_view bytes);
/// The same of a file's bytes, read a piece at a time; nothing when it cannot be read.
std::optional<std::string> digestOfFile(const std::filesystem::path& file);
/// False when the version is a digest, but not of these bytes. Any other version has to be taken on trust. The
/// content's version describes its list, so a server that changes in the middle of an update is always found out.
bool mayDescribe(std::string_view version, std::string_view bytes);
/// The same for a file's bytes. A file that cannot be read is described by no version.
bool mayDescribeFile(std::string_view version, const std::filesystem::path& file);
bool isBundle(const std::filesystem::path& file);

struct Resource {
    /// As listed, which is what identifies it.
    std::string path;
    std::string version;
    /// Its whole line, without the line feed.
    std::string line;

    /// Its place below the content's folder. Nothing for a path that names no file there, or one among the update's
    /// own.
    std::optional<std::filesystem::path> file() const;
    /// The path as part of an address.
    std::string urlPath() const;
};

/// Finds a line in constant time, so that reading a list, or comparing two, takes time in proportion to their lines.
class ResourceList {
public:
    /// Of two lines for one path, the first counts.
    explicit ResourceList(std::string_view text = {});

    const std::vector<Resource>& resources() const { return resources_; }
    /// Whether it lists this path at this version.
    bool has(const Resource& resource) const;
    /// The line that leads to the file; null when none does.
    const Resource* leadingTo(const std::filesystem::path& file) const;
    /// Each line ends in a line feed.
    std::string text() const;

    /// At the end, in place of an earlier line for the path.
    void put(const Resource& resource);
    /// Drops every line that leads to one of the files, in one pass; false when none did.
    bool forget(const std::vector<std::filesystem::path>& files);

private:
    /// Takes a line in unless its path is listed already.
    void add(Resource resource);
    void reindex();

    std::vector<Resource> resources_;
    /// Where in `resources_` the line of each path is, and the first line that leads to each file.
    std::unordered_map<std::string, std::size_t> byPath_, byFile_;
};

}  // namespace update
