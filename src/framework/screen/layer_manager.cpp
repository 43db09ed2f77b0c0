/*
 * Creates the UI layers and keeps the open screens until they are disposed. A screen enters
 * through own; buryDisposed later moves it to the graveyard, which frees it after the current work
 * is done.
 */
#include "framework/screen/layer_manager.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/ui/stage.h"

using namespace engine;

namespace {

std::string classNameOf(const BaseSprite& screen) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(typeid(screen).name(), nullptr, nullptr, nullptr), std::free);
    // "Game::TipsUI" gives "TipsUI". Without a colon rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    const std::string_view qualified = demangled.get();
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

}  // namespace

LayerManager::LayerManager() {
    for (const char* name : arr) ui::Stage::get().root().addNew(name).fillParent();
}

ui::Group& LayerManager::getLayer(std::string_view name) const { return ui::Stage::get().root().at<ui::Group>(name); }

std::vector<LayerManager::OpenScreen> LayerManager::openScreens() const {
    std::vector<OpenScreen> open;
    // The layer's children set the order, since screens_ is in order of opening; views are matched
    // by address.
    for (const auto& view : getLayer(kScreenLayer).children()) {
        for (const auto& screen : screens_) {
            if (screen->mainView && &*screen->mainView == view.get())
                open.push_back({classNameOf(*screen), screen.get()});
        }
    }
    return open;
}

void LayerManager::own(std::unique_ptr<BaseSprite> screen) {
    screens_.push_back(std::move(screen));
    buryDisposed();
}

void LayerManager::buryDisposed() {
    for (auto& screen : screens_) {
        // Moving out leaves a null, erased after the loop so that the iteration stays valid.
        if (screen->hasDispose()) Graveyard::get().bury(std::move(screen));
    }
    std::erase(screens_, nullptr);
}
