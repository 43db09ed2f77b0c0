// Archives of assets.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/handle.h"

struct zip;

namespace engine {

/// What any bundle may hold, packaged or downloaded, many times what the release's own hold (250 entries, 2.9 MB in
/// all, 1.15 MB in the largest), so that a bundle from anywhere can cost only a little memory to open and to read.
inline constexpr int kMostBundleEntries = 4096;
inline constexpr std::uint64_t kLargestBundleEntry = std::uint64_t{16} << 20;
inline constexpr std::uint64_t kLargestInflatedBundle = std::uint64_t{64} << 20;

/// A bundle that holds more than any bundle may: refused for what it is, and not because it was damaged on its way.
class OverCapError : public ContentError {
public:
    using ContentError::ContentError;
};

/// An open bundle file and the assets loaded from it so far. Every failure is a ContentError that names the file, an
/// OverCapError when it is over a cap, except running out of memory, which is a std::bad_alloc.
class Bundle : public Tracked {
public:
    using Files = std::map<std::string, std::string>;

    /// Refuses a bundle over any of the caps from its directory alone, before anything of it is inflated.
    explicit Bundle(std::filesystem::path file);

    /// The bytes of a bundle that holds these files; the same files always give the same bytes.
    static std::string archive(const Files& files);

    const std::filesystem::path& file() const { return file_; }
    std::vector<std::string> names() const;
    bool has(const std::string& name) const;
    /// Never more than the size that the directory gives the entry: one that inflates to more is damaged.
    std::string read(const std::string& name) const;
    /// The size that the directory gives the entry, which reads no more of it.
    std::uint64_t sizeOf(const std::string& name) const;

    /// The asset of that name, made by `T(Bundle&, name)` on first use and shared from then on.
    template <class T>
    std::shared_ptr<const T> load(const std::string& name) {
        auto& asset = loaded_[{typeid(T), name}];
        if (!asset) asset = std::make_shared<const T>(*this, name);
        return std::static_pointer_cast<const T>(asset);
    }

private:
    struct Discard {
        void operator()(zip* archive) const;
    };

    [[noreturn]] void refuse(const std::string& complaint) const;
    [[noreturn]] void refuseOverCap(const std::string& complaint) const;
    void checkEndOfDirectory() const;
    void checkEntries() const;

    std::filesystem::path file_;
    std::unique_ptr<zip, Discard> archive_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> loaded_;
};

/// The bundle of what is built into the game and never updated: scenes, and templates and pictures by path.
Bundle& builtInResources();

}  // namespace engine
