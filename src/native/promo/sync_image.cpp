/*
 * Shows pictures by address, going to the network only when the file cache gives none.
 * SetAsyncImage hides the widget, stamps the address in its data and starts load, which runs on
 * after the call has returned. When the picture is ready, load compares the stamp with its own
 * address, so a slow answer cannot replace the picture of a later request.
 */
#include "native/promo/sync_image.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "native/promo/promo_files.h"

using namespace engine;
namespace {

struct Stored : Service<Stored> {
    Handle<SyncImage> instance;
};

}  // namespace

SyncImage& SyncImage::Instance() {
    // A reference, so that the assignment below fills the stored handle and the next call finds
    // the same object.
    Handle<SyncImage>& instance = Stored::get().instance;
    if (!instance) {
        Node& node = Scene::get().root().addChild("SyncImage");
        node.keptAcrossScenes = true;
        instance = &node.add<SyncImage>();
        instance->Init();
    }
    return *instance;
}

bool SyncImage::Init() {
    path = promo::imageCacheFolder();
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) logWarning("{}: cannot make the folder ({})", path.string(), failure.message());
    return true;
}

void SyncImage::SetAsyncImage(const std::string& url, ui::Image& image) {
    image.visible = false;
    image.data = url;
    startRoutine(load(url, &image));
}

/// A cache file that does not decode is fetched again, and replaced.
Routine SyncImage::load(std::string url, Handle<ui::Image> image) {
    const std::filesystem::path file = path / promo::cacheName(url);
    // Read before the first wait, as the widget may be gone after it.
    const Vec2 room = image->size();
    std::shared_ptr<const Picture> picture;
    if (const auto cached = promo::readCacheFile(file)) picture = promo::pictureOf(*cached, room);

    if (!picture) {
        const auto download = promo::download(url, promo::Media::Picture);
        if (!download) co_return;
        co_await download->finished();
        if (!download->arrived()) co_return;
        picture = promo::pictureOf(*download, room);
        if (!picture) {
            logWarning("{} is not a picture", url);
            co_return;
        }
        // Kept only once it has decoded, so bytes that are no picture do not enter the cache.
        download->keepAs(file);
    }

    // The handle is empty if the widget went away during the wait.
    if (!image || imageUrlOf(*image) != url) co_return;
    image->setPicture(picture);
    image->visible = true;
}

std::string imageUrlOf(const ui::Widget& image) {
    const auto* url = std::any_cast<std::string>(&image.data);
    return url ? *url : std::string();
}
