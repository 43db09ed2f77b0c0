// The base of scene components of which there is one.
#pragma once

#include "engine/scene/scene.h"

/// The instance belongs to its scene and goes with it. T gives its name as `T::kTypeName`.
template <class T>
class Singleton : public engine::Behaviour {
public:
    /// The scene's T; when there is none, a new one on a new object named after the type.
    static T& Instance() {
        engine::Handle<T>& instance = Stored::get().instance;
        engine::Node& root = engine::Scene::get().root();
        if (!instance) instance = root.getInTree<T>();
        if (!instance) instance = &root.addChild(T::kTypeName).template add<T>();
        return *instance;
    }

    void onApplicationQuit() override { Stored::get().instance = nullptr; }

private:
    struct Stored : engine::Service<Stored> {
        engine::Handle<T> instance;
    };
};
