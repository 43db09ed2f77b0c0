// What a scene object is made of.
#pragma once

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {

class Node;

/// A part of a Node, which owns it. It is running while it is enabled and its node is active in the scene.
class Component : public Tracked {
public:
    /// Not yet there in the constructor.
    Node& node() const { return *node_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool running() const { return running_; }

protected:
    /// Once, when the node is first active, and after everything else in the same template exists.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    /// Only after `awake`. Timers that the component owns are cancelled for it.
    virtual void onDestroy() {}
    /// The node's place in the world has changed, by itself or through a parent. Must not change the scene.
    virtual void onMoved() {}

private:
    friend class Node;

    /// Wakes, enables or disables, as the node and `enabled_` now demand.
    void refresh();
    void destroy();

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool running_ = false;
};

/// A component that the scene calls while it is running, in the order in which behaviours were made.
class Behaviour : public Component {
public:
    Behaviour();

    /// Once, before the first `fixedUpdate` or `update`.
    virtual void start() {}
    virtual void update() {}
    /// Before each physics step.
    virtual void fixedUpdate() {}

    virtual void onApplicationFocus(bool /*focused*/) {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

protected:
    Handle<RunningRoutine> startRoutine(Routine routine) { return Routines::get().start(*this, std::move(routine)); }

private:
    friend class Scene;

    bool started_ = false;
};

}  // namespace engine
