#include "pack/sources.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/io/files.h"

namespace pack {
namespace fs = std::filesystem;
namespace {

template <class Iterator, class Wanted>
std::vector<fs::path> list(const fs::path& folder, Wanted wanted) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const fs::directory_entry& entry : Iterator(folder)) {
        if (wanted(entry)) found.push_back(entry);
    }
    std::ranges::sort(found);
    return found;
}

}  // namespace

std::vector<fs::path> filesIn(const fs::path& folder, const std::string& ending) {
    return list<fs::recursive_directory_iterator>(folder,
                                                  [&](auto& entry) { return entry.path().extension() == ending; });
}

std::vector<fs::path> foldersIn(const fs::path& folder) {
    return list<fs::directory_iterator>(folder, [](auto& entry) { return entry.is_directory(); });
}

std::string readSource(const fs::path& file) {
    if (auto bytes = engine::readFile(file)) return *std::move(bytes);
    throw engine::ContentError(sourceName(file) + ": cannot be read");
}

std::string sourceName(const fs::path& file) {
    const std::string name = file.generic_string();
    const size_t start = name.rfind("content/");
    return start == name.npos ? name : name.substr(start);
}

engine::Element readXml(const fs::path& file) { return engine::Element::parse(readSource(file), sourceName(file)); }

}  // namespace pack
