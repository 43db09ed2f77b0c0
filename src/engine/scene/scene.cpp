/*
 * Replaces the loaded scene and runs its behaviours. A load request is only a stored name until
 * finishLoading() parses the template, destroys the top-level nodes that are not kept, fills the
 * root anew and then wakes everything together. Behaviours sit in one list of handles, whose
 * emptied entries stay in place until forgetDestroyed() removes them between rounds.
 */
#include "engine/scene/scene.h"

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/scene/template.h"

namespace engine {

Scene::Scene() { root_.activeInScene_ = true; }

double Scene::timeSinceLoad() const { return Clock::get().gameTime() - loadTime_; }

void Scene::finishLoading() {
    if (!requested_) return;
    // Parsed before anything is destroyed, so if this throws, the old scene and the request both
    // remain.
    const Template scene(builtInResources(), *requested_ + ".scene");
    destroyTopLevel(false);
    name_ = *std::exchange(requested_, std::nullopt);
    loadTime_ = Clock::get().gameTime();

    // The root sleeps meanwhile, so that every object exists before the first one wakes.
    root_.activeInScene_ = false;
    scene.fill(root_);
    root_.activeInScene_ = true;
    std::vector<Component*> affected;
    for (const auto& node : root_.children_) node->markActivity(affected);
    Node::refresh(affected);
}

void Scene::clear() { destroyTopLevel(true); }

void Scene::destroyTopLevel(bool evenTheKept) {
    // Collected first, so that destroy() is free to change the list of children.
    std::vector<Node*> leaving;
    for (const auto& node : root_.children()) {
        if (evenTheKept || !node->keptAcrossScenes) leaving.push_back(node.get());
    }
    for (Node* node : leaving) node->destroy();
}

void Scene::eachBehaviour(const std::function<void(Behaviour&)>& call) {
    const auto startOnce = [](Behaviour& behaviour) {
        // The flag is set before the call, so a nested round does not start the behaviour again.
        if (behaviour.running() && !std::exchange(behaviour.started_, true)) guarded([&] { behaviour.start(); });
    };
    // By index, because behaviours may make more.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        if (Behaviour* behaviour = behaviours_[i].get()) startOnce(*behaviour);
    }
    // Behaviours made since the first pass are started here, just before their first call.
    for (size_t i = 0; i < behaviours_.size(); ++i) {
        Behaviour* behaviour = behaviours_[i].get();
        if (!behaviour) continue;
        startOnce(*behaviour);
        if (behaviour->running()) guarded([&] { call(*behaviour); });
    }
}

}  // namespace engine
