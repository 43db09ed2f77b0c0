/*
 * Parses and rewrites the lists of a content set, and decides which of their versions and paths
 * are acceptable. ResourceList indexes its lines twice, by the path as listed and by the place
 * that Resource::file() derives from it. Both indexes hold positions in one vector, so whatever
 * removes a line has to end in reindex().
 */
#include "framework/update/version_files.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <unordered_set>
#include <utility>

#include "engine/core/strings.h"

namespace update {
namespace fs = std::filesystem;
using namespace engine;
namespace {

constexpr std::string_view kDigestMark = "fnv-";

std::string withoutLineBreaks(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    return text;
}

std::string withSlashes(const std::string& path) { return replaceAll(path, "\\", "/"); }

/// How a file is found among the lines that lead to it.
std::string keyOf(const fs::path& file) { return file.lexically_normal().string(); }

/// FNV-1a, a piece at a time.
class Digest {
public:
    // The value carries over between calls, so a file's pieces give the digest of the whole. Bytes
    // are taken unsigned, since sign extension would change the upper bits from 0x80 on.
    void add(std::string_view bytes) {
        for (const unsigned char byte : bytes) value_ = (value_ ^ byte) * kPrime;
    }
    std::string text() const { return fmt::format("{}{:016x}", kDigestMark, value_); }

private:
    static constexpr std::uint64_t kOffsetBasis = 0xCBF29CE484222325, kPrime = 0x100000001B3;
    std::uint64_t value_ = kOffsetBasis;
};

}  // namespace

std::string firstField(std::string_view text) { return std::string(text.substr(0, text.find('|'))); }

std::string contentVersion(std::string_view text) { return withoutLineBreaks(firstField(text)); }

std::string digestOf(std::string_view bytes) {
    Digest digest;
    digest.add(bytes);
    return digest.text();
}

std::optional<std::string> digestOfFile(const fs::path& file) {
    constexpr std::streamsize kPiece = 1 << 16;
    std::ifstream in(file, std::ios::binary);
    Digest digest;
    std::string piece(kPiece, '\0');
    while (in.read(piece.data(), kPiece) || in.gcount() > 0) digest.add(std::string_view(piece.data(), in.gcount()));
    // A short last read fails but still counts its bytes: 70,000 come as 65,536, then 4,464, then
    // none. A file that did not open never reaches its end, and gives nothing.
    if (!in.eof()) return std::nullopt;
    return digest.text();
}

bool mayDescribe(std::string_view version, std::string_view bytes) {
    return !version.starts_with(kDigestMark) || version == digestOf(bytes);
}

bool mayDescribeFile(std::string_view version, const fs::path& file) {
    if (!fs::is_regular_file(file)) return false;
    // The empty result for an unreadable file equals no version.
    return !version.starts_with(kDigestMark) || version == digestOfFile(file);
}

bool isBundle(const fs::path& file) { return file.extension() == ".bundle"; }

std::optional<fs::path> Resource::file() const {
    const fs::path listed = withSlashes(path);
    // A colon makes a drive, and the system would cut the name short at a null.
    if (listed.is_absolute() || path.find(':') != path.npos || path.find('\0') != path.npos) return std::nullopt;
    // Counted before normalising, which would fold "a/../b" into "b". Whole parts are compared, so
    // "a..b" passes.
    if (std::ranges::count(listed, "..") > 0) return std::nullopt;

    fs::path place = listed.lexically_normal();
    if (!place.has_filename() || place == ".") return std::nullopt;
    if (*place.begin() == kVersionFolder || *place.begin() == kStagingFolder) return std::nullopt;
    // A folder named like a bundle would hide the packaged one.
    if (std::ranges::any_of(place.parent_path(), isBundle)) return std::nullopt;
    return place;
}

std::string Resource::urlPath() const {
    constexpr std::string_view kPlainMarks = "/-._~";
    std::string encoded;
    for (const unsigned char c : withSlashes(path)) {
        // A space becomes %20 and a percent sign %25, while slashes go on dividing the path.
        const bool plain = std::isalnum(c) || kPlainMarks.find(char(c)) != kPlainMarks.npos;
        encoded += plain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

ResourceList::ResourceList(std::string_view text) {
    // Line by line, without a copy of the whole: a list may be long.
    for (std::size_t end = 0; end != text.npos; text.remove_prefix(end + 1)) {
        // On the last line this is npos: end + 1 wraps to 0, nothing is removed, and the loop
        // ends.
        end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        const std::size_t bar = line.find('|');
        if (bar == line.npos) continue;
        const std::string_view version = line.substr(bar + 1);
        // "a|1|x" gives path "a" and version "1", but keeps the whole line, so that text() writes
        // the further fields back.
        add({std::string(line.substr(0, bar)), withoutLineBreaks(std::string(version.substr(0, version.find('|')))),
             std::string(line)});
    }
}

void ResourceList::add(Resource resource) {
    if (!byPath_.try_emplace(resource.path, resources_.size()).second) return;
    // size() is the position that push_back() is about to fill. "a/b" and "./a/b" keep a line each
    // but share one key here, which stays with the first.
    if (const auto file = resource.file()) byFile_.try_emplace(keyOf(*file), resources_.size());
    resources_.push_back(std::move(resource));
}

void ResourceList::reindex() {
    byPath_.clear();
    byFile_.clear();
    // The vector is emptied first, so that add() counts positions from 0 again, in the old order.
    for (Resource& resource : std::exchange(resources_, {})) add(std::move(resource));
}

bool ResourceList::has(const Resource& resource) const {
    const auto found = byPath_.find(resource.path);
    return found != byPath_.end() && resources_[found->second].version == resource.version;
}

// The pointer leads into resources_, so it holds only until put() or forget() rebuilds the list.
const Resource* ResourceList::leadingTo(const fs::path& file) const {
    const auto found = byFile_.find(keyOf(file));
    return found == byFile_.end() ? nullptr : &resources_[found->second];
}

std::string ResourceList::text() const {
    std::string lines;
    for (const Resource& resource : resources_) lines += resource.line + '\n';
    return lines;
}

void ResourceList::put(const Resource& resource) {
    std::erase_if(resources_, [&](const Resource& each) { return each.path == resource.path; });
    resources_.push_back(resource);
    reindex();
}

bool ResourceList::forget(const std::vector<fs::path>& files) {
    std::unordered_set<std::string> names;
    for (const fs::path& file : files) names.insert(keyOf(file));
    const auto forgotten = std::erase_if(resources_, [&](const Resource& each) {
        const auto file = each.file();
        return file && names.contains(keyOf(*file));
    });
    reindex();
    return forgotten > 0;
}

}  // namespace update
