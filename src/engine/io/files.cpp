/*
 * Reads, replaces and lists files, and makes temporary folders. A write goes to a draft beside the
 * target, is flushed to disk and only then renamed over it, so a failure before the rename leaves
 * the old file as it was.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kFileMode = 0666;

// Reads errno, so call it before anything else can change that.
fs::filesystem_error lastError(const char* what, const fs::path& path) {
    return {what, path, std::error_code(errno, std::generic_category())};
}

}  // namespace

std::optional<std::string> readFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that has shrunk since it was measured fails here; an empty one gives an empty string,
    // not nullopt.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    const fs::path draft = file.string() + ".draft";
    // A draft left by a write that was cut short is the game's to replace, and is never written through a link.
    std::error_code ignored;
    fs::remove_all(draft, ignored);
    const int opened = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kFileMode);
    std::FILE* out = opened < 0 ? nullptr : fdopen(opened, "wb");
    if (!out) {
        const auto failure = lastError("cannot write", file);
        if (opened >= 0) close(opened);
        throw failure;
    }
    // Writing one item of size 0 would return 0 and look like a failure, so empty content skips
    // fwrite.
    const bool written = (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out) == 1) &&
                         std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    // fclose comes first in the condition, so the file is closed even when writing failed.
    if (std::fclose(out) != 0 || !written) {
        const auto failure = lastError("cannot write", file);
        std::remove(draft.c_str());
        throw failure;
    }
    fs::rename(draft, file);
}

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& ending) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        // The extension includes its dot and is the last one only: "a.tar.gz" matches ".gz".
        if (entry.path().extension() == ending) found.push_back(entry);
    }
    std::ranges::sort(found);
    return found;
}

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "cuebright-XXXXXX";
    // mkdtemp replaces the Xs in name itself, so path_ is set afterwards.
    if (!mkdtemp(name.data())) throw lastError("cannot make a folder", name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace engine
