/*
 * Keeps the tree of scene nodes: who owns whom, which nodes are active and where each one stands.
 * Changes to activity and destruction run in two passes, first settling the flags of the whole
 * subtree while collecting its components, then calling those components, whose hooks may change
 * the tree again. Changes of place go through `setPose` or `setParent` to `announceMove`, which
 * marks the cached matrices below as stale; `matrix` rebuilds them when next asked.
 */
#include "engine/scene/node.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/errors.h"

namespace engine {

Node& Node::addChild(std::string childName) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent_ = this;
    child.activeInScene_ = activeInScene_;
    // `markDestroyed` has already passed over this node's children, so a late child must be marked
    // here.
    if (isDisposed()) child.markDisposed();
    return child;
}

Node* Node::find(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name != path.substr(0, slash)) continue;
        if (slash == path.npos || slash + 1 == path.size()) return child.get();
        // Siblings may share a name: when the first "a" has no "b" below it, the search for "a/b"
        // goes on to the next "a".
        if (Node* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node& Node::at(std::string_view childPath) const {
    if (Node* found = find(childPath)) return *found;
    throw ContentError("the scene object \"" + path() + "\" has no \"" + std::string(childPath) + "\"");
}

// The root is left out, so B under A under the root gives "A/B".
std::string Node::path() const { return parent_ && parent_->parent_ ? parent_->path() + "/" + name : name; }

void Node::failMissingComponent() const {
    throw ContentError("the scene object \"" + path() + "\" lacks a component that the game needs");
}

void Node::setParent(Node& parent, Keep keep) {
    if (isDisposed() || &parent == parent_) return;
    // Going under a node that is already destroyed means sharing its fate.
    if (parent.isDisposed()) return destroy();
    for (const Node* above = &parent; above; above = above->parent_) {
        if (above == this) throw std::logic_error("\"" + path() + "\" cannot be moved under itself");
    }
    // Read while the old parent still counts; after the move these would give the place under the
    // new one.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    parent.children_.push_back(leaveParent());
    parent_ = &parent;
    // Needed even when the local pose stays the same, because `setPose` then returns without
    // telling anyone.
    announceMove();
    if (keep == Keep::World) {
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    refreshActivity();
}

// The node must have a parent. The caller receives the ownership, so dropping the result deletes
// the node.
std::unique_ptr<Node> Node::leaveParent() {
    auto& siblings = std::exchange(parent_, nullptr)->children_;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
    std::unique_ptr<Node> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Node::destroy() {
    if (isDisposed()) return;
    std::vector<Component*> affected;
    markDestroyed(affected);
    // The node is handed over, not deleted, so the pointers in `affected` still hold while the
    // components say goodbye.
    Graveyard::get().bury(leaveParent());
    for (Component* component : affected) component->destroy();
}

void Node::markDestroyed(std::vector<Component*>& affected) {
    markDisposed();
    activeInScene_ = false;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->markDestroyed(affected);
}

void Node::setActive(bool active) {
    active_ = active;
    refreshActivity();
}

void Node::refreshActivity() {
    // All flags are settled before any component hears of it, since components may change the tree.
    std::vector<Component*> affected;
    markActivity(affected);
    refresh(affected);
}

void Node::refresh(const std::vector<Component*>& affected) {
    for (Component* component : affected) component->refresh();
}

void Node::markActivity(std::vector<Component*>& affected) {
    const bool now = active_ && parent_ && parent_->activeInScene_;
    // Where nothing changes, nothing below can change either, so the walk stops: a child that was
    // switched off by itself is skipped when its parent goes inactive.
    if (std::exchange(activeInScene_, now) == now) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->markActivity(affected);
}

Component& Node::attach(std::unique_ptr<Component> component) {
    Component& attached = *components_.emplace_back(std::move(component));
    // `refresh` reads the node, so this comes first. In an active node, the component wakes before
    // `attach` returns.
    attached.node_ = this;
    attached.refresh();
    return attached;
}

Mat4 Node::Pose::matrix() const {
    const glm::dmat3 axes = glm::mat3_cast(rotation);
    return {{axes[0] * scale.x, 0}, {axes[1] * scale.y, 0}, {axes[2] * scale.z, 0}, {position, 1}};
}

const Mat4& Node::matrix() const {
    if (std::exchange(matrixStale_, false)) matrix_ = parent_ ? parent_->matrix() * local_.matrix() : local_.matrix();
    return matrix_;
}

void Node::setPose(const Pose& pose) {
    if (pose == local_) return;
    const Clock& clock = Clock::get();
    const std::int64_t step = clock.inFixedStep() ? clock.fixedSteps() : -1;
    // Only the first move in a step saves the old pose. Moved from 0 to 1 and then to 3 in the
    // same step, the node is drawn on its way from 0 to 3. Outside a step the mark becomes -1,
    // which turns the move into a jump.
    if (std::exchange(movedInStep_, step) != step) beforeStep_ = local_;
    local_ = pose;
    announceMove();
}

void Node::announceMove() {
    matrixStale_ = true;
    for (const auto& component : components_) component->onMoved();
    for (const auto& child : children_) child->announceMove();
}

void Node::setPosition(const Vec3& position) {
    // Under a parent at the origin, unturned and unscaled, the inverse is spared and the position
    // is kept exactly.
    const bool sameSpace = !parent_ || parent_->matrix() == Mat4(1);
    setLocalPosition(sameSpace ? position : Vec3(glm::inverse(parent_->matrix()) * glm::dvec4(position, 1)));
}

void Node::setRotation(const Quat& rotation) {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's rotation
    // away.
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void Node::lookAt(const Vec3& target) {
    const Vec3 direction = directionOf(target - position());
    if (direction != kZero) setRotation(lookAlong(direction));
}

Mat4 Node::drawnLocalMatrix() const {
    const Clock& clock = Clock::get();
    // A node that the latest step did not move is drawn where it stands. Otherwise, a step from x
    // = 2 to x = 6 with a fraction of 0.25 is drawn at 3.
    if (movedInStep_ != clock.fixedSteps()) return local_.matrix();
    const double t = clock.stepFraction();
    return Pose{glm::mix(beforeStep_.position, local_.position, t),
                glm::slerp(beforeStep_.rotation, local_.rotation, t), glm::mix(beforeStep_.scale, local_.scale, t)}
        .matrix();
}

}  // namespace engine
