/*
 * Turns presses and drags on the picture of the cue ball into spin for the table. A press on the
 * picture starts tracking a touch, stage-wide moves shift the thumb by the distance the finger
 * travelled, and any release on the stage ends the tracking. Both paths meet in moveThumb, which
 * draws the thumb and its small mirror and hands the spin to the main script.
 */
#include "modes/display/joystick.h"

#include "engine/ui/image.h"
#include "engine/ui/stage.h"
#include "modes/tutorial/guide_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

// Direction is kept and length is cut to the radius: with 100, (120, 160) becomes (60, 80), while
// (30, 40) stays as it is. A zero offset is returned untouched, so it is never normalized.
Vec2 onOrInside(Vec2 offset, float radius) {
    return glm::length(offset) > radius ? glm::normalize(offset) * radius : offset;
}

}  // namespace

Joystick::Joystick(ui::Group& view, mainScript& main)
    : _mainScript(&main),
      _button(&view.at<ui::Button>("ballCenterView/joystick_center/joystick/thumb")),
      bg(&view.at("ballCenterView/joystick_center/bg")),
      mirror_(&view.at("ballBtn/thumb")) {
    _button->changeStateOnClick = false;
}

void Joystick::AddEvents() {
    bg->onTouchBegin.add({this, &Joystick::OnTouchBegin});
    ui::Stage::get().onTouchMove.add({this, &Joystick::OnTouchMove});
    ui::Stage::get().onTouchEnd.add({this, &Joystick::OnTouchEnd});
}

void Joystick::RemoveEvents() {
    // If the panel closes in mid-drag, no release is heard any more, and a touch left here would
    // make OnTouchBegin refuse later presses.
    touchId = kNoTouch;
    if (bg) bg->onTouchBegin.remove({this, &Joystick::OnTouchBegin});
    ui::Stage::get().onTouchMove.remove({this, &Joystick::OnTouchMove});
    ui::Stage::get().onTouchEnd.remove({this, &Joystick::OnTouchEnd});
}

void Joystick::OnTouchBegin(ui::TouchEvent& event) {
    if (touchId != kNoTouch) return;
    touchId = kTheTouch;
    _lastStageX = event.position.x;
    _lastStageY = event.position.y;
    _button->setSelected(true);
    // The thumb's centre goes under the finger, wherever on the picture it pressed; a plain shape only takes the touch.
    if (!dynamic_cast<const ui::Shape*>(event.target)) {
        moveThumb(_button->parent()->rootToLocal(event.position) - _button->size() / 2.0f);
    }
    event.captureTouch();
}

void Joystick::OnTouchMove(ui::TouchEvent& event) {
    if (touchId == kNoTouch) return;
    const Vec2 moved = event.position - Vec2(_lastStageX, _lastStageY);
    // The last position is stored before the tutorial check, so a drag that outlasts the overlay
    // goes on without a jump.
    _lastStageX = event.position.x;
    _lastStageY = event.position.y;
    // While the tutorial shows, the spin panel takes presses but not drags.
    if (GuideManager::GetInstance().overlayShows()) return;
    moveThumb(onOrInside(_button->position + moved, float(radius)));
}

void Joystick::moveThumb(Vec2 offset) {
    showThumb(offset);
    // A press, unlike a drag, may put the thumb beyond the radius, so the spin is limited here
    // once more.
    const Vec2 spin = onOrInside(offset, float(radius));
    _mainScript->ChangeThumb(spin.x, -spin.y);
}

void Joystick::showThumb(Vec2 offset) {
    constexpr float kMirrorScale = 2.87f, kMirrorRest = 48;
    if (!_button) return;
    _button->position = offset;
    // The rest position is added to both axes: offset (0, 0) gives (48, 48), and (100, 0) gives
    // about (82.8, 48).
    mirror_->position = offset / kMirrorScale + kMirrorRest;
}

}  // namespace KV::Scripts::module::Game
