#include "modes/display/joystick.h"

#include "engine/ui/stage.h"
#include "modes/tutorial/guide_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;

Joystick::Joystick(ui::Group& view, mainScript& main)
    : _mainScript(&main),
      _button(&view.at<ui::Button>("ballCenterView/joystick_center/joystick/thumb")),
      bg(&view.at("ballCenterView/joystick_center/bg")),
      mirror_(&view.at("ballBtn/thumb")) {
    _button->changeStateOnClick = false;
}

void Joystick::AddEvents() {
    bg->onTouchBegin.add({this, &Joystick::OnTouchBegin});
    if (!GuideManager::GetInstance().guideSp) ui::Stage::get().onTouchMove.add({this, &Joystick::OnTouchMove});
    ui::Stage::get().onTouchEnd.add({this, &Joystick::OnTouchEnd});
}

void Joystick::RemoveEvents() {
    tracking_ = false;
    if (bg) bg->onTouchBegin.remove({this, &Joystick::OnTouchBegin});
    ui::Stage::get().onTouchMove.remove({this, &Joystick::OnTouchMove});
    ui::Stage::get().onTouchEnd.remove({this, &Joystick::OnTouchEnd});
}

void Joystick::OnTouchBegin(ui::TouchEvent& event) {
    tracking_ = true;
    lastTouch_ = event.position;
    _button->setSelected(true);
    moveThumb(_button->parent()->rootToLocal(event.position) - _button->size() / 2.0f);
    event.captureTouch();
}

void Joystick::OnTouchMove(ui::TouchEvent& event) {
    if (!tracking_) return;
    moveThumb(_button->position + event.position - std::exchange(lastTouch_, event.position));
}

void Joystick::moveThumb(Vec2 offset) {
    constexpr float radius = 100;
    if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
    showThumb(offset);
    _mainScript->ChangeThumb(offset.x, -offset.y);
}

void Joystick::showThumb(Vec2 offset) {
    constexpr float kMirrorScale = 2.58f, kMirrorRest = 50;
    if (!_button) return;
    _button->position = offset;
    mirror_->position = offset / kMirrorScale + kMirrorRest;
}

}  // namespace KV::Scripts::module::Game
