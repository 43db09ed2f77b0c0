// The behaviours of a pocket's triggers.
#pragma once

#include "engine/physics/contact.h"
#include "engine/scene/node.h"

/// The mouth: lets a ball drop, steers it in and flashes. Its object is named "Capsule" and the pocket's number.
class eachHolesForce : public engine::Behaviour, public engine::ContactListener {
    void onTriggerEnter(engine::Collider& other) override;
    void flash();
};

/// Deeper down: pots an object ball, or only plays its sound. The cue ball sees to its own fall.
class holesTrigger : public engine::Behaviour, public engine::ContactListener {
public:
    explicit holesTrigger(bool soundOnly) : onlyForSound(soundOnly) {}

private:
    void onTriggerEnter(engine::Collider& other) override;

    bool onlyForSound;
};

namespace match {

inline constexpr const char* kPotTrigger = "holesTrigger";
inline constexpr const char* kPotSoundTrigger = "holesSoundTrigger";

/// Gives the triggers of a table model their behaviours.
void wirePockets(engine::Node& model);

}  // namespace match
