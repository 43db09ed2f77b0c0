/*
 * Reads the touch and makes from it the yaw, tilt and spin that the cue, the guide and the
 * cameras' side of the game work with. readTouch puts the frame's drag or glide into inputValues;
 * turn adds it to inputToRotTarget and eases the yaw after it. BallInHand reads the same drag to
 * move the ball. tapToAim has to come before readTouch, because on the lift readTouch clears
 * isTouchOnUI and sets camCanRotate, and the tap still needs both as they were.
 */
#include "match/aim/aim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "engine/ui/stage.h"
#include "match/measures.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

/// The tutorial's kinds of step that aiming completes.
constexpr int kTurnToAngleStep = 4, kTapBallStep = 8;

constexpr double kLeastFlick = 0.5, kFlickKeptPerFrame = 0.951, kFlickOver = 0.0001;

std::optional<Hit> castThroughTouch(const Cameras& cameras, LayerMask layers) {
    const Ray ray = cameras.rayThrough(Input::get().touch().position);
    return Physics::get().raycast(ray.origin, ray.direction, Cameras::kFar, layers);
}

}  // namespace

const Ball* Aim::ballUnderTouch() const {
    const auto hit = castThroughTouch(table_.cameras, ballsTouchLayerMask);
    if (!hit) return nullptr;
    const auto& balls = table_.balls.all();
    // The collider sits on a child of the ball's node, so the parent is what is looked up.
    const auto ball = std::ranges::find(balls, Handle<Node>(hit->collider->node().parent()), &Ball::node);
    return ball == balls.end() ? nullptr : &*ball;
}

void Aim::tapToAim() {
    constexpr double kLongestTap = 0.2;
    if (!table_.settings.tapToAimEnabled || !camCanRotate) return;
    const TouchPhase phase = Input::get().touch().phase;
    const double time = Scene::get().timeSinceLoad();

    if (phase == TouchPhase::Began) {
        const Ball* pressed = ballUnderTouch();
        tapToAimBall = pressed ? pressed->node : nullptr;
        tapToAimStartTime = time;
    }
    if (phase != TouchPhase::Ended || isTouchOnUI || ui::Stage::get().isTouchOnUi()) return;
    if (time - tapToAimStartTime >= kLongestTap - Clock::kTolerance) return;

    // A finger that lifts on another ball than it pressed doesn't pick that ball; the yaw then
    // goes to the point of the cloth behind it.
    if (const Ball* ball = ballUnderTouch(); ball && ball->node == tapToAimBall) {
        // While a found yaw is held, resetCueAndCamDirection would return without turning.
        dropFoundYaw();
        resetCueAndCamDirection(ball);
        table_.host.completeTutorialStep(kTapBallStep, std::to_string(ball->number));
    } else if (const auto cloth = castThroughTouch(table_.cameras, clothLayerMask)) {
        dropFoundYaw();
        setYaw(yawOf(cloth->point - table_.balls.cue.position()));
    }
}

/// A faster finger turns more for each pixel, and one near the top of the screen much less.
glm::dvec2 Aim::dragOf(Vec2 pixels) const {
    constexpr double SCREEN_REF_WIDTH = 480, touchDeviderPlatformWise = 15;
    constexpr double kFastestFinger = 1000, kPlainFinger = 120, kMostPerFrame = 11;
    constexpr double kFineZone = 1 - 0.844, kFineShare = 0.15;

    const Vec2 screen = Device::get().screenSize;
    const double screenMul = screen.x / SCREEN_REF_WIDTH;
    const double touchSpeed =
        std::clamp(glm::length(pixels) / Clock::get().realDelta(), 1.0, kFastestFinger) / kPlainFinger;
    const double fineAimMultiplier = Input::get().touch().position.y <= kFineZone * screen.y ? kFineShare : 1;
    // On a screen 960 wide, 10 pixels in a frame of 1/60 second make 600 a second, a speed factor
    // of 5, and a turn of 10 * 5 / 2 / 15 = 1.67 degrees before sensitivity. In the fine zone that
    // becomes 0.25.
    const glm::dvec2 turn = glm::dvec2(pixels.x, -pixels.y) * touchSpeed / screenMul / touchDeviderPlatformWise;
    return glm::clamp(turn, -kMostPerFrame, kMostPerFrame) * double(table_.settings.sensitivityValue) *
           fineAimMultiplier;
}

void Aim::readTouch() {
    const Touch& touch = Input::get().touch();
    // A scroller step made since the last frame stays, for turn to use.
    if (!isSmallChange) inputValues = {0, 0};

    switch (touch.phase) {
        case TouchPhase::Began:
            isTouchOnUI = ui::Stage::get().isTouchOnUi();
            camEasingActive = false;
            flick_ = 0;
            // This can only give rotation back; a press that meets none of the conditions leaves
            // the flag as it was.
            camCanRotate |= table_.play.bBallInHand || !table_.play.ballIsStanding ||
                            table_.settings.controlMode[table_.rack.currentTurn] == CONTROLS::DRAG_CUE;
            break;
        case TouchPhase::Moved:
            if (!camCanRotate || isTouchOnUI) break;
            inputValues = dragOf(touch.delta);
            isSmallChange = isAutoHole = false;
            flick_ = inputValues.x;
            break;
        // A finger that rests before it lifts leaves no glide.
        case TouchPhase::Stationary: flick_ = 0; break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            isTouchOnUI = false;
            camEasingActive = touch.phase == TouchPhase::Ended && std::abs(flick_) > kLeastFlick;
            camCanRotate = true;
            break;
        case TouchPhase::None: break;
    }

    if (!camEasingActive) return;
    flick_ *= kFlickKeptPerFrame;
    camEasingActive =
        std::abs(flick_) >= kFlickOver && !spinSetOn && !table_.play.bBallInHand && !table_.cameras.isTopView();
    // A flick of 1 degree adds 0.951, then 0.904 and so on, about 19.4 degrees in all if nothing
    // cuts it short.
    if (camEasingActive) inputValues.x += flick_;
}

void Aim::turn() {
    constexpr double kEasingTime = 0.05, kSteepDrag = 4;
    constexpr double CAMERA_Y_MIN = 10, CAMERA_Y_MAX = 70;
    // Taken before the return below; a flag left set would make readTouch keep the old step in
    // inputValues, to be turned later.
    const bool fineStep = std::exchange(isSmallChange, false);
    if (!table_.play.bTossDone || spinSetOn) return;

    if (table_.cameras.isTopView() && !fineStep) {
        // Seen from above, a drag circles the cue ball.
        const Vec2 fromBall = Input::get().touch().position - table_.cameras.screenPointOf(table_.balls.cue.position());
        // Clockwise drags raise the target: to the right above the ball, down on its right side.
        inputToRotTarget +=
            (fromBall.y <= 0 ? inputValues.x : -inputValues.x) - (fromBall.x >= 0 ? inputValues.y : -inputValues.y);
    } else {
        inputToRotTarget += inputValues.x;
        // Only a clearly upright drag tilts the camera: (1, 3) leaves the tilt alone, (1, 5) takes
        // it from 30 to 25.
        if (std::abs(inputValues.y) > kSteepDrag * std::abs(inputValues.x)) {
            inputToRotValue.y = std::clamp(inputToRotValue.y - inputValues.y, CAMERA_Y_MIN, CAMERA_Y_MAX);
        }
    }
    inputToRotValue.x = smoothDampAngle(yaw(), inputToRotTarget, inputToRotVel, kEasingTime, Clock::get().gameDelta());
}

void Aim::SmallChangeAngel(int value) {
    constexpr double kDegreesPerStep = 0.04;
    if (!camCanRotate || table_.play.bBallInHand) return;
    inputValues = {kDegreesPerStep * value, 0};
    isSmallChange = true;
    dropFoundYaw();

    // The guide's line is still the one from before this step. The angle is cut to whole degrees,
    // so 47.9 is reported as 47.
    const int shownYaw = std::min(int(yawOf(table_.guide.line().lastTargetVector)), 90);
    if (table_.host.completeTutorialStep(kTurnToAngleStep, std::to_string(shownYaw))) table_.guide.SetGuideline2(-1);
}

void Aim::ChangeThumb(double x, double y) {
    constexpr double spinSetVectorMaxDistance = 100, kTipTravel = 1.0 / 3;
    spinValues = glm::dvec2(x, y) / spinSetVectorMaxDistance;
    // A thumb at (50, -100) gives spinValues (0.5, -1) and a tip at about (-0.17, -0.33).
    spinCuePos = glm::dvec2(-spinValues.x, spinValues.y) * kTipTravel;
}

void Aim::resetSpinControl() {
    ChangeThumb(0, 0);
    table_.cue.centreShadow();
}

void Aim::onClickSpinBtn() {
    spinSetOn = !spinSetOn;
    table_.stroke.showPowerMeter(!spinSetOn);
}

void Aim::setYaw(double degrees) {
    // Target and value are set together and the speed cleared, so turn has nothing left to ease.
    inputToRotTarget = inputToRotValue.x = degrees;
    inputToRotVel = 0;
    table_.cue.setYaw(degrees);
}

void Aim::holdFoundYaw(double degrees) {
    setYaw(degrees);
    isAutoHole = true;
}

void Aim::resetCueAndCamDirection(const Ball* target) {
    // The held yaw outlasts one call only: the flag is used up here, and drag, yaw and camera mode
    // stay untouched.
    if (std::exchange(isAutoHole, false)) return;
    stopTurning();
    setYaw(target ? yawOf(target->position() - table_.balls.cue.position()) : yaw());
    table_.cameras.returnToPreviousMode();
}

void Aim::reset() {
    stopTurning();
    resetSpinControl();
    camEasingActive = isSmallChange = isAutoHole = spinSetOn = false;
    camCanRotate = true;
}

}  // namespace match
