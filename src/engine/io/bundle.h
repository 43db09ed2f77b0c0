// Archives of assets.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/handle.h"

struct zip;

namespace engine {

/// An open bundle file and the assets loaded from it so far. Every failure is a ContentError that names the file.
class Bundle : public Tracked {
public:
    using Files = std::map<std::string, std::string>;

    explicit Bundle(std::filesystem::path file);
    ~Bundle() override;

    /// The bytes of a bundle that holds these files; the same files always give the same bytes.
    static std::string archive(const Files& files);

    const std::filesystem::path& file() const { return file_; }
    std::vector<std::string> names() const;
    bool has(const std::string& name) const;
    std::string read(const std::string& name) const;

    /// The asset of that name, made by `T(Bundle&, name)` on first use and shared from then on.
    template <class T>
    std::shared_ptr<const T> load(const std::string& name) {
        auto& asset = loaded_[{typeid(T), name}];
        if (!asset) asset = std::make_shared<const T>(*this, name);
        return std::static_pointer_cast<const T>(asset);
    }

private:
    std::filesystem::path file_;
    zip* archive_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> loaded_;
};

/// The bundle of what is built into the game and never updated: scenes, and templates and pictures by path.
Bundle& builtInResources();

}  // namespace engine
