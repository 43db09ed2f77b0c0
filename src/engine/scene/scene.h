// The loaded scene.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace engine {

/// Owns every node and runs their behaviours.
class Scene : public Service<Scene> {
public:
    Scene();

    /// The unnamed parent of the top-level nodes.
    Node& root() { return root_; }
    const std::string& name() const { return name_; }
    double timeSinceLoad() const;

    Color ambientLight{0.68f, 0.68f, 0.68f, 1};

    /// Replaces the scene, at the start of the next frame, by the built-in one of this name.
    void load(std::string sceneName) { requested_ = std::move(sceneName); }

    // For the engine

    void finishLoading();
    /// Destroys every node.
    void clear();
    void enrol(Behaviour& behaviour) { behaviours_.emplace_back(&behaviour); }
    /// Calls every running behaviour, having first started all that had not started.
    void eachBehaviour(const std::function<void(Behaviour&)>& call);
    /// Only between rounds of calls, which may be nested: a behaviour can pause the application.
    void forgetDestroyed() { std::erase(behaviours_, nullptr); }

private:
    void destroyTopLevel(bool evenTheKept);

    Node root_{""};
    std::string name_;
    std::optional<std::string> requested_;
    double loadTime_ = 0;
    std::vector<Handle<Behaviour>> behaviours_;
};

/// The scene's object at a path from the top level; a missing one is a ContentError.
inline Node& sceneObject(std::string_view path) { return Scene::get().root().at(path); }

}  // namespace engine
