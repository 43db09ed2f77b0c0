/*
 * Moves one position through four states: resting, held by a finger, coasting and gliding. `hold`,
 * `dragBy` and `letGo` come in that order from the touch, and `letGo` picks what follows: a glide
 * to a page or an end, or a coast. All changes of state pass through `enter`, which runs `step`
 * every frame only while not at rest. The position changes only in `moveTo`, which reports real
 * changes alone.
 */
#include "engine/ui/scroller.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/core/timers.h"
#include "engine/core/tween.h"

namespace engine::ui {
namespace {

constexpr double kGlideSeconds = 0.3;
/// The share of the finger's way that the content follows beyond an end.
constexpr double kGive = 0.4;
/// Speeds fall by a factor of e in these times.
constexpr double kCoastSeconds = 0.35;
constexpr double kOverrunSeconds = 0.025;
constexpr double kFingerMemorySeconds = 0.04;
/// In units a second.
constexpr double kRestingSpeed = 30;
constexpr double kFlickSpeed = 300;
constexpr double kTopSpeed = 6000;

}  // namespace

bool Scroller::rushing() const { return state_ == State::Coasting && std::abs(velocity_) > kFlickSpeed; }

void Scroller::setRange(double least, double most) {
    least_ = least;
    most_ = most;
    glideTarget_ = clamped(glideTarget_);
    // A moving list is left where it is, and its own motion brings it back within the new ends.
    if (state_ == State::Resting) moveTo(clamped(position_));
}

void Scroller::jumpTo(double position) {
    if (state_ != State::Held) enter(State::Resting);
    // Resetting both keeps a held finger in step with the new place and hides the jump from the
    // speed measured in `step`.
    pulledTo_ = pulledLastFrame_ = clamped(position);
    moveTo(pulledTo_);
}

void Scroller::glideTo(double position) {
    glideFrom_ = position_;
    glideTarget_ = clamped(position);
    glideStart_ = Clock::get().realTime();
    enter(State::Gliding);
}

void Scroller::hold() {
    disturbed_ = state_ != State::Resting;
    velocity_ = 0;
    // Undoes the give, so that catching the content beyond an end does not make it jump. With the
    // end at 500 and the content at 540, the pull is 500 + 40 / 0.4 = 600, which `dragBy` maps
    // back to 540.
    pulledTo_ = pulledLastFrame_ = clamped(position_) + (position_ - clamped(position_)) / kGive;
    enter(State::Held);
}

void Scroller::dragBy(double distance) {
    if (state_ != State::Held) hold();
    disturbed_ = true;
    pulledTo_ += distance;
    moveTo(glm::mix(clamped(pulledTo_), pulledTo_, kGive));
}

void Scroller::letGo() {
    if (state_ != State::Held) return;
    if (!disturbed_) return enter(State::Resting);
    if (pageLength > 0) {
        const double page = position_ / pageLength;
        const double flicked = velocity_ > 0 ? std::ceil(page) : std::floor(page);
        // With pages of 200 and the content at 250, a flick forward goes to 400, a flick back to
        // 200, and a slow release to the nearest, 200.
        return glideTo(pageLength * (std::abs(velocity_) > kFlickSpeed ? flicked : std::round(page)));
    }
    // `glideTo` clamps its target, so this springs back to the nearer end.
    if (position_ != clamped(position_)) return glideTo(position_);
    velocity_ = std::clamp(velocity_, -kTopSpeed, kTopSpeed);
    enter(State::Coasting);
}

void Scroller::enter(State state) {
    const bool wasResting = std::exchange(state_, state) == State::Resting;
    if (wasResting && state != State::Resting) UiTimers::get().everyFrame({this, &Scroller::step});
    if (!wasResting && state == State::Resting) UiTimers::get().cancel({this, &Scroller::step});
}

void Scroller::step() {
    const double elapsed = Clock::get().realDelta();
    // No time has passed, and the finger's speed would be divided by zero.
    if (elapsed <= 0) return;
    if (state_ == State::Held) {
        const double fingerSpeed = (pulledTo_ - std::exchange(pulledLastFrame_, pulledTo_)) / elapsed;
        // An average that forgets by time and not by frames; a finger that stops before lifting
        // lets the speed die away.
        velocity_ = glm::mix(fingerSpeed, velocity_, std::exp(-elapsed / kFingerMemorySeconds));
    } else if (state_ == State::Coasting) {
        coast(elapsed);
    } else if (state_ == State::Gliding) {
        glide();
    }
}

void Scroller::coast(double elapsed) {
    const bool beyond = position_ != clamped(position_);
    if (std::abs(velocity_) < (beyond ? kFlickSpeed : kRestingSpeed)) return beyond ? glideTo(position_) : rest();
    const double lasting = beyond ? kOverrunSeconds : kCoastSeconds;
    const double lost = velocity_ * (1 - std::exp(-elapsed / lasting));
    velocity_ -= lost;
    // The exact integral of the decaying speed, so the way does not depend on the frame rate. From
    // 3000 units a second it could coast at most 3000 * 0.35 = 1050 units.
    moveTo(position_ + lost * lasting);
}

void Scroller::glide() {
    const double progress = (Clock::get().realTime() - glideStart_) / kGlideSeconds;
    if (progress < 1) return moveTo(glm::mix(glideFrom_, glideTarget_, ease(Ease::Out, progress)));
    moveTo(glideTarget_);
    rest();
}

void Scroller::moveTo(double position) {
    if (std::exchange(position_, position) != position) onMoved();
}

void Scroller::rest() {
    // At rest before the listener runs, so that it can start a new motion.
    enter(State::Resting);
    onRest();
}

}  // namespace engine::ui
