/*
 * Compares what the node, `enabled_` and disposal demand with what a component was last told, and
 * calls its hooks on a change.
 */
#include "engine/scene/component.h"

#include "engine/core/errors.h"
#include "engine/core/timers.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (node_) refresh();
}

void Component::refresh() {
    // The flag is set before the call, so a `refresh` from within `awake` cannot wake it twice.
    if (node_->activeInScene() && !isDisposed() && !std::exchange(awoken_, true)) guarded([this] { awake(); });
    const bool shouldRun = enabled_ && node_->activeInScene() && !isDisposed();
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    guarded([&] { shouldRun ? onEnable() : onDisable(); });
}

void Component::destroy() {
    markDisposed();
    refresh();
    if (awoken_) guarded([this] { onDestroy(); });
    GameTimers::get().cancelAllOf(*this);
}

Behaviour::Behaviour() { Scene::get().enrol(*this); }

}  // namespace engine
