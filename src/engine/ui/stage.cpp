/*
 * Routes the frame's touch and keystrokes to widgets and keeps the root as large as the screen. A
 * press records the chain of widgets under the finger and those that capture the touch; moves go
 * to the captors alone, and the release uses both records to deliver the end and find the click.
 * `bubble` carries an event from a widget up through its ancestors, and `announce` then tells the
 * stage's own listeners. Widgets are kept as handles and checked before each delivery, since a
 * listener may dispose of them.
 */
#include "engine/ui/stage.h"

#include "engine/core/cover.h"
#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/core/input.h"
#include "engine/ui/holder.h"
#include "engine/ui/text_input.h"

namespace engine::ui {
namespace {

std::vector<Handle<Widget>> chainFrom(Widget* widget) {
    std::vector<Handle<Widget>> chain;
    for (; widget; widget = widget->parent()) chain.emplace_back(widget);
    return chain;
}

/// Never empty, even while the window is.
Vec2 screenPixels() { return glm::max(Vec2(Device::get().screenSize), 1.0f); }

}  // namespace

Stage::Stage() { followScreen(); }

void Stage::setContentScale(float unitsHigh) {
    unitsHigh_ = unitsHigh;
    followScreen();
}

float Stage::pixelsPerUnit() const { return screenPixels().y / unitsHigh_; }

// The height is fixed and the width follows the screen's shape: 2400 by 1200 pixels at 1080 units
// high gives a width of 2160.
void Stage::followScreen() { root_.setSize({screenPixels().x * unitsHigh_ / screenPixels().y, unitsHigh_}); }

Widget* Stage::hitTest(Vec2 pixel) { return root_.hitTest(pixel / pixelsPerUnit()); }

TextInput* Stage::focus() const { return focus_.get(); }

void Stage::setFocus(TextInput* field) { focus_ = field; }

void Stage::handleInput() {
    followScreen();
    const Touch& touch = Input::get().touch();
    Widget* hit = touch.phase == TouchPhase::None ? nullptr : hitTest(touch.position);
    touchOnUi_ = hit != nullptr;
    event_.position = touch.position / pixelsPerUnit();

    if (touch.phase == TouchPhase::Began) press(hit);
    if (touch.phase == TouchPhase::Moved) move();
    // Comes before `release`, which still delivers the end of the touch but then no click.
    if (touch.phase == TouchPhase::Canceled) event_.cancelClick();
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) release(hit);

    for (const Keystroke& keystroke : Input::get().keystrokes()) {
        // Checked for each keystroke, since typing one may take the focus away.
        if (focus_) guarded([&] { focus_->type(keystroke); });
    }
}

void Stage::press(Widget* hit) {
    // Cleared before delivery, so that a field under the finger can take the focus in its own
    // handler.
    focus_ = nullptr;
    event_.clickCancelled_ = false;
    pressed_ = chainFrom(hit);
    captors_.clear();
    bubble(TouchKind::Begin, hit);
    if (!event_.stopped_) announce(onTouchBegin);
}

void Stage::move() {
    // The target stays the widget that was pressed, wherever the finger is now.
    aim(pressed_.empty() ? nullptr : pressed_.front().get());
    for (const auto& captor : captors_) {
        if (captor) captor->deliver(TouchKind::Move, event_);
    }
    announce(onTouchMove);
}

void Stage::release(Widget* hit) {
    // The click goes to the deepest widget that was under the finger at both ends of the touch.
    const Chain released = chainFrom(hit);
    // Pressing a button's icon and lifting on its title clicks the button, the first ancestor they
    // share.
    const auto common = std::ranges::find_first_of(released, pressed_);
    const Handle<Widget> clicked = common == released.end() ? nullptr : *common;

    aim(hit);
    for (const auto& captor : captors_) {
        if (captor) captor->deliver(TouchKind::End, event_);
    }
    // Captors have had their end above and are skipped, so none gets it twice.
    bubble(TouchKind::End, hit, captors_);
    announce(onTouchEnd);

    if (event_.clickCancelled()) return;
    bubble(TouchKind::Click, clicked.get());
    if (!event_.stopped_) announce(onClick);
}

void Stage::aim(Widget* target) {
    event_.target = target;
    event_.stopped_ = false;
}

void Stage::bubble(TouchKind kind, Widget* target, const Chain& skipped) {
    aim(target);
    for (const auto& widget : chainFrom(target)) {
        if (!widget || std::ranges::count(skipped, widget) > 0) continue;
        // Reset for each widget, so that a capture is credited to the one that asked for it.
        event_.captured_ = false;
        widget->deliver(kind, event_);
        // Noted before the stop is obeyed, because a widget may capture the touch and stop it in
        // one handler.
        if (kind == TouchKind::Begin && event_.captured_) captors_.push_back(widget);
        if (event_.stopped_) return;
    }
}

void Stage::announce(const Listeners<TouchEvent&>& listeners) {
    if (Cover::get().up) return;
    event_.sender = nullptr;
    guarded([&] { listeners(event_); });
}

void Stage::watch(Holder& holder) { holders_.emplace_back(&holder); }

void Stage::update() {
    if (focus_ && !focus_->shownOnStage()) focus_ = nullptr;
    Input::get().wantsText = bool(focus_);

    std::erase(holders_, nullptr);
    // By index, because what wakes may fill more holders.
    for (size_t i = 0; i < holders_.size(); ++i) {
        if (holders_[i]) holders_[i]->followVisibility();
    }
}

void Stage::draw(DrawList& list) {
    followScreen();
    root_.draw({list, Affine::of({0, 0}, 0, Vec2(pixelsPerUnit())), {{0, 0}, screenPixels()}});
}

// The loop ends only because disposing of a child takes it out of the root.
void Stage::clear() {
    while (!root_.children().empty()) root_.children().back()->dispose();
}

}  // namespace engine::ui
