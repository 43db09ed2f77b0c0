/*
 * Moves the nodes that the camera can hang under, converts between world and screen points, and
 * blends the projection. The camera's parent decides what follow does: it drifts the menu holder
 * or draws the in-game one after the cue ball. followAim turns the in-game and free-view holders
 * with the aim, whichever has the camera. The constructor stores both projections, so it has to
 * run before a blend changes the camera's own.
 */
#include "match/setup/cameras.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/scene/scene.h"
#include "match/table.h"
#include "match/table/rail_path.h"

namespace match {
using namespace engine;
namespace {

constexpr Vec3 CAM_MENU_PARENT_DEFAULT_POS{28, 37, -43};
constexpr Vec3 CAM_MENU_PARENT_DEFAULT_ROT{27, 317, 0};
/// The standard table's outer edges: the faces of its cushions, then the cushion and the rail.
constexpr double kFrameAcross = 11.75 + kCushionWidth + kRailWidth;
constexpr double kFrameAlong = 24.75 + kCushionWidth + kRailWidth;

}  // namespace

Cameras::Cameras(Table& table)
    : TablePart(table),
      cameraObjCamera(Camera::main()),
      camParentObjMainMenuTransform(&sceneObject("cameraMainMenuParent")),
      camParentObjInGameTransform(&sceneObject("cameraInGameParent")),
      cameraAiParentObjTransform(&sceneObject("cameraAiParent")),
      cameraFreeViewParentObjTransform(&sceneObject("cameraFreeViewParent")),
      cameraRenderTextureUIObj(&sceneObject("cameraRenderTextureUI")) {
    cameraRenderTextureUIObj->setActive(false);
    camParentObjMainMenuTransform->setPosition(CAM_MENU_PARENT_DEFAULT_POS);
    camParentObjMainMenuTransform->setEuler(CAM_MENU_PARENT_DEFAULT_ROT);
    cameraMatrixInit();
}

bool Cameras::hangsUnder(const Handle<Node>& holder) const { return cameraObjCamera->node().parent() == holder.get(); }

void Cameras::onClickCameraBtn() {
    cameraMode = isTopView() || hangsUnder(cameraAiParentObjTransform) ? CAMERA_MODE::NORMAL : CAMERA_MODE::TOP;
    // When the button is pressed during ball in hand, this makes the choice survive
    // onBallInHand(false).
    cameraPrevMode = cameraMode;
}

void Cameras::onBallInHand(bool inHand) {
    if (table_.settings.dontGoToTopBallInHand) return;
    // Calls should alternate: a second true in a row would store TOP as the mode to return to.
    if (inHand) cameraPrevMode = cameraMode;
    cameraMode = inHand ? CAMERA_MODE::TOP : cameraPrevMode;
}

Vec2 Cameras::screenPointOf(const Vec3& point) const {
    const Vec3 viewport = cameraObjCamera->worldToViewport(point);
    // Viewport y runs upwards and pixels run down: (0.25, 0.75) on 1000 by 800 pixels becomes
    // (250, 200).
    return Vec2(viewport.x, 1 - viewport.y) * Vec2(Device::get().screenSize);
}

Ray Cameras::rayThrough(Vec2 pixel) const {
    const Vec2 share = pixel / Vec2(Device::get().screenSize);
    return cameraObjCamera->rayThrough({share.x, 1 - share.y});
}

Rect Cameras::frameOnScreen() const {
    // Starting at the opposite extremes lets the first corner set both bounds. Which corner lies
    // outermost depends on the camera's pose, so all four are tried.
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const double across : {-kFrameAcross, kFrameAcross}) {
        for (const double along : {-kFrameAlong, kFrameAlong}) {
            const Vec2 corner = screenPointOf({across, kBallHeight, along});
            least = glm::min(least, corner);
            most = glm::max(most, corner);
        }
    }
    return {least, most - least};
}

void Cameras::blurGameView(bool val) { cameraObjCamera->node().require<Blur>().setEnabled(val); }

void Cameras::showRenderTextureView() {
    if (cameraRenderTextureUIObj) cameraRenderTextureUIObj->setActive(true);
}

void Cameras::cameraMatrixInit() {
    constexpr double orthoSize = 20;
    // A 1600 by 900 screen gives about 35.6. The size is read once, so a later resize leaves ortho
    // as it is.
    const double halfWidth = orthoSize * Device::get().screenSize.x / Device::get().screenSize.y;
    perspective = cameraObjCamera->projection();
    ortho = orthographic(-halfWidth, halfWidth, -orthoSize, orthoSize, kNear, kFar);
}

Handle<RunningRoutine> Cameras::BlendToMatrix(const Mat4& targetMatrix, double duration) {
    // Two running blends would overwrite each other's projection. The new one starts from the
    // current matrix, so it takes over without a jump.
    if (camBlendRoutine) camBlendRoutine->stop();
    return camBlendRoutine =
               Routines::get().start(*this, LerpFromTo(cameraObjCamera->projection(), targetMatrix, duration));
}

// Takes the matrices by value because the coroutine can outlive the arguments of the call that
// started it.
Routine Cameras::LerpFromTo(Mat4 src, Mat4 dest, double duration) {
    const double start = Clock::get().gameTime();
    // A duration of 0 skips the loop and its division; the line after the loop then sets dest
    // exactly.
    for (double elapsed = 0; elapsed < duration; elapsed = Clock::get().gameTime() - start) {
        cameraObjCamera->setProjection(MatrixLerp(src, dest, elapsed / duration));
        co_await nextFrame();
    }
    cameraObjCamera->setProjection(dest);
}

Mat4 Cameras::MatrixLerp(const Mat4& from, const Mat4& to, double time) {
    return from + (to - from) * std::clamp(time, 0.0, 1.0);
}

void Cameras::followAim() {
    constexpr double kTiltTime = 0.2, kDegreesPerUnit = 4.5;
    const Aim& aim = table_.aim;
    camParentRotValueY =
        smoothDampAngle(camParentRotValueY, aim.tilt(), camParentRotVelY, kTiltTime, Clock::get().gameDelta());
    const Quat camParentRotation = fromEuler({camParentRotValueY, aim.yaw(), 0});
    camParentObjInGameTransform->setRotation(camParentRotation);

    Node& freeView = *cameraFreeViewParentObjTransform;
    freeView.setRotation(camParentRotation);
    // Swings between -20 at yaw 0 and 20 at yaw 180, passing 0 at 90.
    freeView.setPosition(
        {freeView.position().x, freeView.position().y, (pingPong(aim.yaw(), 180) - 90) / kDegreesPerUnit});
}

void Cameras::follow() {
    constexpr double kDriftsAfter = 1.5, kDriftPace = 0.18, kDrift = 1.3, kDriftAlong = 1.8, kFollowTime = 0.3;
    const double elapsed = Clock::get().gameDelta();

    if (hangsUnder(camParentObjMainMenuTransform) && Scene::get().timeSinceLoad() >= kDriftsAfter) {
        // A slow figure of eight.
        const double across = kDrift * std::sin(cameraAnimSpeed);
        // The product of sine and cosine swings twice for each swing of the sine, which makes the
        // eight. Both offsets are 0 at phase 0, so the drift starts from the default pose without
        // a jump.
        const double along = across * kDrift * std::cos(cameraAnimSpeed);
        camParentObjMainMenuTransform->setPosition(CAM_MENU_PARENT_DEFAULT_POS + Vec3(across, 0, kDriftAlong * along));
        camParentObjMainMenuTransform->setEuler(CAM_MENU_PARENT_DEFAULT_ROT + Vec3(across, along, along));
        cameraAnimSpeed += elapsed * kDriftPace;
    } else if (hangsUnder(camParentObjInGameTransform)) {
        Node& holder = *camParentObjInGameTransform;
        // While the balls roll the target is cueBallPosOnHit, so the holder does not chase the
        // moving cue ball.
        const Vec3 target = table_.play.ballIsStanding ? table_.balls.cue.position() : table_.cueBall.cueBallPosOnHit();
        holder.setPosition(smoothDamp(holder.position(), target, camParentPosVel, kFollowTime, elapsed));
    }
}

}  // namespace match
