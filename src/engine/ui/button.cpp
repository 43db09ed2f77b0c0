/*
 * Keeps a button's look, selection and related controller page in step. touched() tracks the press
 * and hands a finished click to click(), which turns the page or flips the selection. Selecting
 * turns the related page, and a page change comes back through followRelated(); both setters
 * ignore a value that they already hold, which ends the circle.
 */
#include "engine/ui/button.h"

#include "engine/ui/click_guard.h"
#include "engine/ui/markup.h"

namespace engine::ui {
namespace {

// Used as page numbers, so the order must match the names in the constructor.
enum LookPage { kUpPage, kDownPage, kSelectedPage, kDisabledPage };

}  // namespace

Button::Button() : look_(addController("button", {"up", "down", "selected", "disabled"})) { opaque = true; }

void Button::setSelected(bool selected) {
    if (std::exchange(selected_, selected) == selected) return;
    showState();
    if (!related_ || mode == Mode::Plain) return;
    // Only a check button turns its page off: page 0 gives way to 1, any other to 0. A deselected
    // radio button leaves the page alone.
    if (selected) {
        related_->setPage(relatedPage_);
    } else if (mode == Mode::Check && related_->page() == relatedPage_) {
        related_->setPage(relatedPage_ == 0 ? 1 : 0);
    }
}

void Button::setEnabled(bool enabled) {
    Group::setEnabled(enabled);
    greyed = greyed && greyDisabled_;
    showState();
}

void Button::relateTo(Controller& controller, int page) {
    related_ = &controller;
    relatedPage_ = page;
    controller.onChanged.add({this, &Button::followRelated});
    followRelated();
}

void Button::followRelated() {
    if (related_ && mode != Mode::Plain) setSelected(related_->page() == relatedPage_);
}

void Button::read(const Markup& markup) {
    markup.read("greyDisabled", greyDisabled_);
    Group::read(markup);
    markup.read("mode", mode, {{"plain", Mode::Plain}, {"check", Mode::Check}, {"radio", Mode::Radio}});
    markup.read("changeStateOnClick", changeStateOnClick);
    markup.read("pressScale", pressScale_);
    if (const auto sounds = markup.element.find<bool>("sound"))
        sound = *sounds ? ButtonSounds::get().defaultSound : Action();
    // The current state is the default, so markup without "selected" changes nothing.
    setSelected(markup.element.get("selected", selected_));
}

void Button::touched(TouchKind kind, TouchEvent& event) {
    if (kind == TouchKind::Click) return click();
    if (kind == TouchKind::Begin) event.captureTouch();
    // A press survives moves until the click is cancelled, and then only a new Begin restores it.
    down_ = kind == TouchKind::Begin || (down_ && kind == TouchKind::Move && !event.clickCancelled());
    showState();
}

void Button::click() {
    const auto& muted = ButtonSounds::get().muted;
    if (!muted || !muted()) sound();

    // A selected radio button ignores further clicks, while a check button can be clicked off.
    if (mode == Mode::Plain) {
        if (related_) related_->setPage(relatedPage_);
    } else if (changeStateOnClick && (mode == Mode::Check || !selected_)) {
        setSelected(!selected_);
        onChanged();
    }
}

bool Button::admitsClick() { return !guarded || ClickGuard::get().admit(); }

void Button::showState() {
    // A switch keeps showing its state under the finger; only the squeeze tells of the press.
    const LookPage resting = down_ && mode == Mode::Plain ? kDownPage : kUpPage;
    look_.setPage(!enabled() ? kDisabledPage : selected_ ? kSelectedPage : resting);
}

}  // namespace engine::ui
