// The objects of the scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

/// A named place in the scene, with components and children. Its parent owns it; keep it in a Handle.
class Node : public Tracked {
public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    std::string name;
    std::string tag;
    /// Read by a collider when it starts running.
    LayerMask layer = kDefaultLayer;
    /// Cameras pass over this node and all below it, because something else (a UI holder) draws them.
    bool offCamera = false;
    /// For a top-level node: it stays when another scene is loaded.
    bool keptAcrossScenes = false;

    // The tree

    Node* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    Node& addChild(std::string childName);
    /// The descendant at a path of names joined by "/", active or not.
    Node* find(std::string_view path) const;
    /// The same, but a missing one is a ContentError.
    Node& at(std::string_view path) const;
    std::string path() const;

    enum class Keep { World, Local };
    /// Moves under another node, keeping either its position and rotation in the world or its local ones.
    void setParent(Node& parent, Keep keep = Keep::World);
    /// Leaves the scene at once, with all below it; the memory goes at the end of the frame.
    void destroy();

    bool active() const { return active_; }
    /// Active together with all its ancestors.
    bool activeInScene() const { return activeInScene_; }
    void setActive(bool active);

    // Components

    template <class T, class... Args>
    T& add(Args&&... args) {
        return static_cast<T&>(attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The first component that is a T.
    template <class T>
    T* get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    /// The same, but a missing one is a ContentError.
    template <class T>
    T& require() const {
        if (T* found = get<T>()) return *found;
        failMissingComponent();
    }
    /// The first T here or below.
    template <class T>
    T* getInTree() const {
        T* found = get<T>();
        for (size_t i = 0; !found && i < children_.size(); ++i) found = children_[i]->getInTree<T>();
        return found;
    }

    // Place, relative to the parent

    const Vec3& localPosition() const { return local_.position; }
    const Quat& localRotation() const { return local_.rotation; }
    const Vec3& localScale() const { return local_.scale; }
    Vec3 localEuler() const { return toEuler(local_.rotation); }
    void setLocalPosition(const Vec3& position) { setPose({position, local_.rotation, local_.scale}); }
    void setLocalRotation(const Quat& rotation) { setPose({local_.position, rotation, local_.scale}); }
    void setLocalScale(const Vec3& scale) { setPose({local_.position, local_.rotation, scale}); }
    void setLocalEuler(const Vec3& angles) { setLocalRotation(fromEuler(angles)); }

    // Place in the world

    const Mat4& matrix() const;
    Vec3 position() const { return matrix()[3]; }
    Quat rotation() const { return parent_ ? parent_->rotation() * local_.rotation : local_.rotation; }
    Vec3 euler() const { return toEuler(rotation()); }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    void setPosition(const Vec3& position);
    void setRotation(const Quat& rotation);
    void setEuler(const Vec3& angles) { setRotation(fromEuler(angles)); }
    /// Turns further, about the world's axes.
    void rotate(const Vec3& angles) { setRotation(glm::normalize(fromEuler(angles) * rotation())); }
    /// Does nothing when the target is where the node is.
    void lookAt(const Vec3& target);

    /// The place relative to the parent at which to draw: whatever the latest fixed step moved is shown on its way
    /// from where it was before that step. A move outside a fixed step is a jump.
    Mat4 drawnLocalMatrix() const;

private:
    friend class Scene;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale{1, 1, 1};

        Mat4 matrix() const;
        bool operator==(const Pose&) const = default;
    };

    void setPose(const Pose& pose);
    void announceMove();
    void refreshActivity();
    static void refresh(const std::vector<Component*>& affected);
    void markActivity(std::vector<Component*>& affected);
    void markDestroyed(std::vector<Component*>& affected);
    std::unique_ptr<Node> leaveParent();
    [[noreturn]] void failMissingComponent() const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInScene_ = false;

    Pose local_;
    Pose beforeStep_;
    std::int64_t movedInStep_ = -1;
    mutable Mat4 matrix_;
    mutable bool matrixStale_ = true;
};

}  // namespace engine
