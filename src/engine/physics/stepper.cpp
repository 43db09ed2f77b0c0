/*
 * Moves the balls on by one fixed step, going from meeting to meeting instead of in small slices.
 * Forces change the velocities, resting contacts take up the weight on them, and then the earliest
 * touch is found, everything is moved up to it and it is dealt with, until the time is used up.
 * Shapes run ahead of their nodes meanwhile, and the nodes catch up before listeners are told and
 * at the end. As listeners may change anything, colliders are checked and pairs found afresh after
 * each meeting.
 */
#include "engine/physics/stepper.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/clock.h"
#include "engine/core/errors.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

/// Things this close are touching.
constexpr double kTouching = 1e-3;
/// Slower approaches are left to the next step's resting pass, which ends the endless tiny bounces of a cluster.
constexpr double kCreepSpeed = 0.01;
/// An impact is at least this fast, and faster than this many steps of falling.
constexpr double kLeastImpactSpeed = 0.03;
constexpr double kLeastImpactFall = 1.5;
/// Bodies that press on each other may overlap this much before they are moved apart.
constexpr double kAllowedOverlap = 0.019;
// Normals less than about 5.7 degrees apart count as one surface.
constexpr double kSameSurfaceCosine = 0.995;
// The margin around a ball's path within which obstacles are remembered, in radii of the ball.
constexpr double kNeighbourhoodRadii = 4;
constexpr int kMostRestingRounds = 40;
// The resting rounds end early once no contact changes a speed by this much.
constexpr double kSettledSpeed = 1e-4;
/// A jam that needs more than this loses the rest of its step: bodies wait rather than pass through anything.
constexpr int kMostMeetings = 1000;

template <class Tell>
void tellListeners(const Collider& collider, Tell tell) {
    const auto& components = collider.node().components();
    // Goes by index and reads the size each time, since a listener may change the components while
    // they are being told.
    for (size_t i = 0; i < components.size(); ++i) {
        if (!components[i]->running()) continue;
        if (auto* listener = dynamic_cast<ContactListener*>(components[i].get())) guarded([&] { tell(*listener); });
    }
}

void tellBoth(Collider& one, Collider& another, void (ContactListener::*news)(Collider&)) {
    tellListeners(one, [&](ContactListener& listener) { (listener.*news)(another); });
    tellListeners(another, [&](ContactListener& listener) { (listener.*news)(one); });
}

}  // namespace

// The gap between the surfaces, negative when they overlap. The normal points from `other` towards
// the ball.
Separation Stepper::Pair::separation() const {
    const Volume& ball = own.collider->volume();
    Separation result = other.collider->volume().separation(ball.centre);
    result.distance -= ball.radius;
    return result;
}

Vec3 Stepper::Pair::relativeVelocity() const {
    return other.body ? own.body->velocity_ - other.body->velocity_ : own.body->velocity_;
}

// The closing speed below which a touch counts as resting. It grows with the pull along the
// normal, since a lying body gains that much speed in a step: a pull of 0.2 straight into the
// floor gives 0.03 + 1.5 * 0.2 = 0.33.
double Stepper::Pair::restingSpeed(const Vec3& normal) const {
    const auto fall = [&](const RigidBody* body) { return body ? std::abs(glm::dot(body->pull_, normal)) : 0; };
    return kLeastImpactSpeed + kLeastImpactFall * std::max(fall(own.body), fall(other.body));
}

// Changes the relative speed along the normal by exactly `speed`, shared by how freely each side
// can move that way. Two free balls have a mobility of 2, so a push of 3 gives each 1.5; against
// an obstacle the ball takes all 3. With a mobility of 0 neither can give way, and dividing by it
// must be avoided.
void Stepper::Pair::push(const Vec3& normal, double speed) const {
    const Vec3 ownWay = normal * own.body->freedom();
    const Vec3 otherWay = other.body ? normal * other.body->freedom() : kZero;
    const double mobility = glm::dot(ownWay + otherWay, normal);
    if (mobility == 0) return;
    own.body->velocity_ += ownWay * (speed / mobility);
    if (other.body) other.body->velocity_ -= otherWay * (speed / mobility);
}

void Stepper::step() {
    double left = Clock::kFixedStep;
    sortColliders();
    // Obstacles move only between steps, by the game's hand; within a step only bodies do.
    noticeMovedObstacles();
    applyForces();
    findPairs(left);
    // Pairs hold only for the paths that they were found with, so they are sought again if support
    // has turned or moved a body.
    if (supportRestingBodies()) findPairs(left);

    for (int count = 0; count < kMostMeetings; ++count) {
        const std::optional<Meeting> meeting = firstMeeting(left);
        advance(meeting ? meeting->time : left);
        if (!meeting) break;
        left -= meeting->time;
        meeting->pair.other.collider->isTrigger() ? enterTrigger(meeting->pair) : collide(meeting->pair);
        sortColliders();
        findPairs(left);
    }
    moveNodes();
    reportStays();
}

void Stepper::sortColliders() {
    if (std::exchange(sorted_, true)) return;
    bodies_.clear();
    obstacles_.clear();
    for (Collider* collider : colliders_) {
        if (collider->role() == ColliderRole::CastsOnly) continue;
        // Only a solid sphere with a running body moves by itself. Every other collider that is
        // not for casts alone is an obstacle, even a box whose node has a body.
        const bool isBall = !collider->isTrigger() && dynamic_cast<SphereCollider*>(collider);
        RigidBody* body = isBall ? collider->body() : nullptr;
        if (body && body->running()) {
            bodies_.push_back({collider, body});
        } else {
            obstacles_.push_back(collider);
        }
    }
    // Neighbourhoods go by the index of the body and list indices of obstacles, so neither
    // survives a new sorting.
    neighbourhoods_.assign(bodies_.size(), {});
    obstacleBounds_.clear();
    for (const Collider* obstacle : obstacles_) obstacleBounds_.push_back(obstacle->bounds());
}

void Stepper::applyForces() {
    for (const auto& [collider, body] : bodies_) {
        // Taking the force out as it is read makes it act for one step. With a mass of 1 it is an
        // acceleration as it stands.
        const Vec3 force = std::exchange(body->force_, kZero) - kUp * body->gravity;
        body->pull_ = force * body->freedom() * Clock::kFixedStep;
        body->velocity_ += body->pull_;
    }
}

void Stepper::noticeMovedObstacles() {
    for (size_t i = 0; i < obstacles_.size(); ++i) {
        // The flag is cleared even if the bounds turn out the same, in which case the remembered
        // neighbourhoods still hold.
        if (!std::exchange(obstacles_[i]->moved_, false) || obstacleBounds_[i] == obstacles_[i]->bounds()) continue;
        obstacleBounds_[i] = obstacles_[i]->bounds();
        for (Neighbourhood& neighbourhood : neighbourhoods_) neighbourhood.region.reset();
    }
}

// Scans all obstacles only when the path leaves the region of the last scan. The region is the
// path widened by four radii, 2 for a ball of radius 0.5, so a slow ball gets by for many steps on
// one scan.
const std::vector<size_t>& Stepper::obstaclesNear(size_t body, const Bounds& path) {
    auto& [region, obstacles] = neighbourhoods_[body];
    if (!region || !region->contains(path)) {
        region = path.swept(kZero, kNeighbourhoodRadii * bodies_[body].collider->volume().radius);
        obstacles.clear();
        for (size_t i = 0; i < obstacleBounds_.size(); ++i) {
            if (region->overlaps(obstacleBounds_[i])) obstacles.push_back(i);
        }
    }
    return obstacles;
}

void Stepper::findPairs(double time) {
    pairs_.clear();
    paths_.clear();

    for (const Party& own : bodies_) {
        const Bounds path = own.collider->bounds().swept(own.body->velocity_ * time, kTouching);
        if (own.body->solid_) {
            for (size_t i = 0; i < paths_.size(); ++i) {
                // Comparing only with the paths before it finds each two bodies once, with the
                // later one as `own`.
                if (path.overlaps(paths_[i]) && bodies_[i].body->solid_) pairs_.push_back({own, bodies_[i]});
            }
            for (const size_t i : obstaclesNear(paths_.size(), path)) {
                if (path.overlaps(obstacleBounds_[i])) pairs_.push_back({own, {obstacles_[i], nullptr}});
            }
        }
        // Added for a body that is not solid too: the paths must keep the same indices as the
        // bodies.
        paths_.push_back(path);
    }
}

void Stepper::addResting(const Resting& contact) {
    // Where a floor is made of several colliders only the nearest counts, or a ball would trip over the seams.
    for (Resting& known : resting_ | std::views::reverse) {
        // A body's contacts with obstacles stand together at the end of the list, so the search
        // stops at the first contact of another kind.
        if (contact.pair.other.body || known.pair.other.body || known.pair.own.body != contact.pair.own.body) break;
        if (glm::dot(known.separation.normal, contact.separation.normal) < kSameSurfaceCosine) continue;
        if (contact.separation.distance < known.separation.distance) known = contact;
        return;
    }
    resting_.push_back(contact);
}

bool Stepper::supportRestingBodies() {
    resting_.clear();
    for (const Pair& pair : pairs_) {
        if (pair.other.collider->isTrigger()) continue;
        const Separation gap = pair.separation();
        // Touching bodies that part also pass this test; their contact then takes no load unless
        // something presses them back.
        if (gap.distance < kTouching && -glm::dot(pair.relativeVelocity(), gap.normal) < pair.restingSpeed(gap.normal))
            addResting({pair, gap});
    }

    // Each contact in turn takes up what presses on it, until a pile has passed its weight down to the ground.
    for (int round = 0; round < kMostRestingRounds; ++round) {
        double largestChange = 0;
        for (auto& [pair, gap, load] : resting_) {
            // Cancels the closing speed, or takes back an earlier push that proved too much, but
            // the load never falls below zero: a contact cannot pull. With a load of 0.2 and
            // bodies parting at 0.5, the change is -0.2 and not -0.5.
            const double change = std::max(-glm::dot(pair.relativeVelocity(), gap.normal), -load);
            if (change == 0) continue;
            pair.push(gap.normal, change);
            load += change;
            largestChange = std::max(largestChange, std::abs(change));
        }
        if (largestChange < kSettledSpeed) break;
    }

    bool deflected = false;
    for (const auto& [pair, gap, load] : resting_) {
        // Only contacts that bear something are moved apart.
        if (load == 0) continue;
        const double excess = -gap.distance - kAllowedOverlap;
        if (excess > 0) {
            // Half the excess goes to each side, and an obstacle does not take its half. An
            // overlap of 0.05 has an excess of 0.031, so the ball moves by 0.0155 in this step.
            const Vec3 way = gap.normal * (excess / 2);
            pair.own.collider->shift(way * pair.own.body->freedom());
            if (pair.other.body) pair.other.collider->shift(-way * pair.other.body->freedom());
        }
        // A level floor only shortens a body's path.
        deflected = deflected || excess > 0 || pair.other.body || gap.normal != kUp;
    }
    return deflected;
}

// Each meeting found lowers the limit for the pairs after it, so the last one kept is the
// earliest.
std::optional<Stepper::Meeting> Stepper::firstMeeting(double limit) const {
    std::optional<Meeting> first;
    for (const Pair& pair : pairs_) {
        const Volume& ball = pair.own.collider->volume();
        const Volume& other = pair.other.collider->volume();
        const Vec3 velocity = pair.relativeVelocity();
        const std::optional<double> time = other.timeOfTouch(ball.centre, ball.radius, velocity, limit);
        if (!time) continue;

        if (pair.other.collider->isTrigger()) {
            const auto& inside = pair.own.body->insideTriggers_;
            // A body already inside a trigger does not enter it again.
            if (std::ranges::find(inside, pair.other.collider, &Handle<Collider>::get) != inside.end()) continue;
        } else if (-glm::dot(velocity, other.separation(ball.centre + velocity * *time).normal) <= kCreepSpeed) {
            continue;
        }
        first = {pair, *time};
        limit = *time;
        // Nothing can come before a touch at time 0.
        if (limit == 0) break;
    }
    return first;
}

void Stepper::advance(double time) {
    if (time == 0) return;
    for (const auto& [collider, body] : bodies_) {
        if (body->velocity_ != kZero) collider->shift(body->velocity_ * time);
    }
}

void Stepper::moveNodes() {
    for (const Party& party : bodies_) party.collider->moveNode();
}

void Stepper::collide(const Pair& pair) {
    Collider* own = pair.own.collider;
    Collider* other = pair.other.collider;
    Vec3 normal = pair.separation().normal;
    const double closing = -glm::dot(pair.relativeVelocity(), normal);
    // Too slow for an impact: the closing speed is just cancelled, with no bounce and no news to
    // listeners.
    if (closing < pair.restingSpeed(normal)) return pair.push(normal, closing);

    const Vec3 point = own->volume().centre - normal * own->volume().radius;
    // Has to be read before the push changes both speeds.
    const bool otherStrikes = pair.other.body && pair.other.body->speed() > pair.own.body->speed();
    // One share stops the approach and the rest is the bounce. Closing at 2 with a restitution of
    // 0.5 gives a push of 3, and they part at 1.
    pair.push(normal, closing * (1 + std::min(own->restitution(), other->restitution())));
    moveNodes();

    // The faster body is told first. The normal turns with the swap, so that it still points from
    // `other` towards `own`.
    if (otherStrikes) {
        std::swap(own, other);
        normal = -normal;
    }
    tellListeners(*own, [&](ContactListener& listener) { listener.onContact({*own, *other, point, normal}); });
    tellListeners(*other, [&](ContactListener& listener) { listener.onContact({*other, *own, point, -normal}); });
}

void Stepper::enterTrigger(const Pair& pair) {
    // Noted before the next search for a meeting, which would otherwise find this same touch
    // again.
    pair.own.body->insideTriggers_.emplace_back(pair.other.collider);
    moveNodes();
    tellBoth(*pair.own.collider, *pair.other.collider, &ContactListener::onTriggerEnter);
}

void Stepper::reportStays() {
    stays_.clear();
    for (const Party& own : bodies_) {
        // Also forgets the triggers that the body has left, so that coming back counts as
        // entering. Whether the trigger still exists is tested before its shape is used.
        std::erase_if(own.body->insideTriggers_, [&](const Handle<Collider>& trigger) {
            const Pair pair{own, {trigger.get(), nullptr}};
            const bool stays =
                trigger && trigger->running() && own.body->solid_ && pair.separation().distance < kTouching;
            if (stays) stays_.push_back(pair);
            return !stays;
        });
    }
    // Told only after the lists have been walked, because a listener may change them. One told
    // earlier may also have stopped a collider, so both are checked again.
    for (const auto& [own, trigger] : stays_) {
        if (own.collider->running() && trigger.collider->running())
            tellBoth(*own.collider, *trigger.collider, &ContactListener::onTriggerStay);
    }
}

}  // namespace engine
