/*
 * Each physics step slows a free object ball, rolls its mesh and pulls it down. A contact goes, by
 * the other node's tag, to the table's sounds and, for a cushion, jaw or pocket wall, to the
 * shot's record too. Both callbacks depend on the ball that start builds.
 */
#include "match/balls/rotate_ball.h"

#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "framework/levels/level_static_data.h"
#include "match/main_script.h"
#include "match/measures.h"
#include "match/table.h"

using namespace engine;
using namespace match;
using KV::Scripts::module::Game::LevelStaticData;

void rotateBall::start() {
    // With ball_ left empty, both later callbacks return at once, so the editor's balls neither
    // roll nor sound.
    if (Scene::get().name() == "LevelEditor") return;
    ball_.emplace(node());
    innerMeshTransform = &node().at("ballMesh");
    if (LevelStaticData::get().isLevelMode) return;
    // So that no two racks look alike.
    Random& random = Random::get();
    innerMeshTransform->setLocalEuler({random.uniform(0, 360), random.uniform(0, 360), random.uniform(0, 360)});
}

void rotateBall::fixedUpdate() {
    constexpr double HOLE_GRAVITY_FORCE = -60;
    if (!ball_ || ball_->body->kinematic()) return;
    ball_->damp();
    ball_->roll(*innerMeshTransform);
    ball_->body->addForce({0, HOLE_GRAVITY_FORCE, 0});
}

void rotateBall::onContact(const Contact& contact) {
    constexpr double kWidestClickAngle = 84;
    if (!ball_) return;
    Table& table = LevelStaticData::get().main->table();
    const RigidBody& body = *ball_->body;
    const std::string& tag = contact.other.node().tag;

    if (tag == kBallTag) {
        // Of the two balls, only the faster one clicks.
        const bool faster = body.speed() > contact.other.body()->speed();
        // On equal speeds this ball stays quiet, and so does a graze at 84 degrees or more from
        // the normal.
        if (faster && angleBetween(body.velocity(), contact.normal) < kWidestClickAngle)
            table.sounds.click(body.speed());
    } else if (tag == kCushionTag || tag == kJawTag || tag == kPocketWallTag) {
        // Recorded at any angle, even for a graze too flat for thud to play.
        table.rack.shot.railHitBallArray[ball_->number] = true;
        table.sounds.thud(*ball_, contact.normal);
    }
}
