// Icon pictures by their addresses, kept in a file cache so that each is fetched once.
#pragma once

#include <filesystem>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/image.h"

/// One a run, on the scene object "SyncImage", which outlives scene loads. Its downloads end with it.
class SyncImage : public engine::Behaviour {
public:
    /// Made on first use.
    static SyncImage& Instance();

    /// The cache folder.
    std::filesystem::path path;

    /// Makes the cache folder. True.
    bool Init();

    /// Hides the image, which shows again once the picture is there: from the cache, or else downloaded and then
    /// cached. A picture that cannot be had leaves it hidden, and nothing is tried again. The image remembers the
    /// address in its `data`; of two requests for one image, the later wins.
    void SetAsyncImage(const std::string& url, engine::ui::Image& image);

private:
    engine::Routine load(std::string url, engine::Handle<engine::ui::Image> image);
};

/// The address that an image was last given, or empty.
std::string imageUrlOf(const engine::ui::Widget& image);
