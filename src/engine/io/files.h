// Whole files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Nothing when the file is missing or unreadable.
std::optional<std::string> readFile(const std::filesystem::path& file);

/// Replaces the file wholly or not at all, making its folders. Throws std::filesystem::filesystem_error.
void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// The files with this ending in the folder and below it, sorted; none when the folder is missing.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, const std::string& ending);

/// A new, empty folder that goes, with what is in it, when this object does.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace engine
