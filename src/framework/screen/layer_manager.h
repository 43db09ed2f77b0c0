// The UI's layers, and the screens that stand on them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "framework/screen/base_sprite.h"

/// Owns every open screen. There is no stack: whoever opens a screen, or the screen itself, disposes it.
class LayerManager : public engine::Service<LayerManager> {
public:
    static constexpr const char* kScreenLayer = "Sprite";
    /// Bottom first.
    static constexpr const char* arr[] = {kScreenLayer, "Window", "Top", "Guide"};

    struct OpenScreen {
        /// Without its namespaces.
        std::string className;
        engine::Handle<BaseSprite> screen;
    };

    LayerManager();
    static LayerManager& getInst() { return get(); }

    engine::ui::Group& getLayer(std::string_view name) const;
    /// Those that have a view, shown or not, bottom first.
    std::vector<OpenScreen> openScreens() const;

    // For openScreen and BaseSprite

    void own(std::unique_ptr<BaseSprite> screen);
    void buryDisposed();

private:
    std::vector<std::unique_ptr<BaseSprite>> screens_;
};

/// Builds a screen. The reference lasts for this frame, even when the screen has closed itself at once.
template <class T, class... Args>
T& openScreen(Args&&... args) {
    auto screen = std::make_unique<T>(std::forward<Args>(args)...);
    T& opened = *screen;
    LayerManager::getInst().own(std::move(screen));
    return opened;
}
