/*
 * Lists and reads source files, and shortens their paths for messages. A file that cannot be read
 * ends in a ContentError, so callers of readSource() and readXml() need no check of their own.
 */
#include "pack/sources.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/io/files.h"

namespace pack {
namespace fs = std::filesystem;
std::vector<fs::path> foldersIn(const fs::path& folder) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) found.push_back(entry);
    }
    // A directory is iterated in no particular order.
    std::ranges::sort(found);
    return found;
}

std::string readSource(const fs::path& file) {
    if (auto bytes = engine::readFile(file)) return *std::move(bytes);
    throw engine::ContentError(sourceName(file) + ": cannot be read");
}

std::string sourceName(const fs::path& file) {
    const std::string name = file.generic_string();
    // The last match counts: "/content/a/content/b.xml" becomes "content/b.xml".
    const size_t start = name.rfind("content/");
    return start == name.npos ? name : name.substr(start);
}

engine::Element readXml(const fs::path& file) { return engine::Element::parse(readSource(file), sourceName(file)); }

}  // namespace pack
