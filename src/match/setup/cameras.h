// The camera, and the holders that it can hang under.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "match/match_types.h"
#include "match/table_part.h"

namespace match {

/// The scene decides which holder has the camera. The mode only decides how a drag is read.
class Cameras : public TablePart {
public:
    static constexpr double kNear = 5, kFar = 1000;

    explicit Cameras(Table& table);

    CAMERA_MODE cameraMode = CAMERA_MODE::TOP;
    bool isTopView() const { return cameraMode == CAMERA_MODE::TOP; }
    void onClickCameraBtn();
    void onBallInHand(bool inHand);
    void returnToPreviousMode() { cameraMode = cameraPrevMode; }

    /// Both in pixels from the screen's top left.
    engine::Vec2 screenPointOf(const engine::Vec3& point) const;
    engine::Ray rayThrough(engine::Vec2 pixel) const;
    /// Where the frame of the standard table lies, in pixels from the screen's top left. Every table keeps inside it,
    /// so the controls beside it stay where they are from one level to the next.
    engine::Rect frameOnScreen() const;

    void blurGameView(bool val);
    /// The view that the settings screen shows behind itself.
    void showRenderTextureView();

    /// The scene's own projection, and a flat one.
    engine::Mat4 perspective;
    engine::Mat4 ortho;
    /// Replaces a blend that is running.
    engine::Handle<engine::RunningRoutine> BlendToMatrix(const engine::Mat4& targetMatrix, double duration);
    static engine::Mat4 MatrixLerp(const engine::Mat4& from, const engine::Mat4& to, double time);

    // Hooks of the legacy menus; with one fixed holder there is nothing for them to do.
    void cameraSwitchMode(CAMERA_MODE /*val*/) {}
    void setCameraLocalRotSmooth(float /*timeVal*/) {}

    // Each frame
    void followAim();
    void follow();

private:
    void cameraMatrixInit();
    engine::Routine LerpFromTo(engine::Mat4 src, engine::Mat4 dest, double duration);
    bool hangsUnder(const engine::Handle<engine::Node>& holder) const;

    engine::Handle<engine::Camera> cameraObjCamera;
    engine::Handle<engine::Node> camParentObjMainMenuTransform;
    engine::Handle<engine::Node> camParentObjInGameTransform;
    engine::Handle<engine::Node> cameraAiParentObjTransform;
    engine::Handle<engine::Node> cameraFreeViewParentObjTransform;
    engine::Handle<engine::Node> cameraRenderTextureUIObj;

    CAMERA_MODE cameraPrevMode = CAMERA_MODE::TOP;
    engine::Handle<engine::RunningRoutine> camBlendRoutine;
    double camParentRotValueY = 40;
    double camParentRotVelY = 0;
    engine::Vec3 camParentPosVel{};
    double cameraAnimSpeed = 0;
};

}  // namespace match
