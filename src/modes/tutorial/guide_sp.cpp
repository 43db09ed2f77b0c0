/*
 * Leads the player through one task line, laid over a running level. followTable runs every frame
 * and shows or hides the overlay as the player gains or loses the right to strike; present sets a
 * step up, and placeTextAndHand keeps it in place. A step may borrow a control from the display
 * through events, and the control goes back before the overlay hides, moves on or closes.
 * CheckCompleted and the host's button lead to OnNext or endLine, which marks the line as done.
 */
#include "modes/tutorial/guide_sp.h"

#include <optional>

#include "engine/core/strings.h"
#include "engine/ui/button.h"
#include "engine/ui/stage.h"
#include "framework/levels/level_static_data.h"
#include "framework/player/user_data.h"
#include "framework/sound/sound_manager.h"
#include "match/main_script.h"
#include "match/table.h"
#include "modes/display/side_columns.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

// The values of these three enums are page numbers of the layout's controllers "c1", "c2" and
// "gesture", so their order must match the layout.
enum Speaker { kHost, kBubble };
enum Layout { kOpenTable, kAtBall, kAtControl };
enum Gesture { kTap, kPull, kSweep };

Gesture gestureFor(const GuideAction& action) {
    if (action.kind == GuideAction::kStrike || action.kind == GuideAction::kTurnToAngle) return kPull;
    return action.isAnyClick() ? kSweep : kTap;
}

/// The click that ends a step must not go on to the stage, where the next step may wait for any click.
void keepClick(ui::TouchEvent& event) { event.stopPropagation(); }

Vec2 middleOf(const ui::Widget& widget) { return widget.localToRoot(widget.area().centre()); }

}  // namespace

GuideSp::GuideSp(const GuideCSV& row) : data(row) {
    createUIAsync("GuideUI", "GuideSp", {this, &GuideSp::OnUIComplete});
}

// Looked up afresh each time, since a match can end between two frames; null also covers a game
// that is over and a table that is not set for a level.
match::Table* GuideSp::runningLevel() {
    const auto& main = LevelStaticData::get().main;
    if (!main || !main->hasStarted()) return nullptr;
    match::Table& table = main->table();
    return table.gameui && table.rack.isLevel() && !table.play.bGameOver ? &table : nullptr;
}

void GuideSp::OnUIComplete() {
    constexpr double kHostScale = 125;
    showEffect("roleImgText/host", "RoleSpine", kHostScale);
    ui::Widget& next = mainView->at("roleImgText/btn");
    next.onClick.add({this, &GuideSp::OnNext});
    next.onClick.add(&keepClick);
    mainView->at("lanes").onClick.add(&keepClick);
    // The first tick shows it: the display can lend nothing before the manager knows the overlay.
    withdraw();
    doFrame({this, &GuideSp::followTable});
}

// Hiding first is what makes followTable present the new step: it skips present while the view is
// visible.
void GuideSp::ShowGuide() {
    withdraw();
    followTable();
}

void GuideSp::withdraw() {
    giveControlBack();
    mainView->visible = false;
}

void GuideSp::followTable() {
    const match::Table* table = runningLevel();
    // Losing the strike hides the step, and regaining it runs present from the start, which
    // borrows the control again.
    if (!table || !table->mayStrike()) return withdraw();
    if (!mainView->visible) present(*table);
    if (data->IsRoleImg != 1) placeTextAndHand(*table);
}

void GuideSp::present(const match::Table& table) {
    ui::Group& view = *mainView;
    // Straight above the display, which may be newer than the overlay, and so below any popup.
    ui::Group& layer = *view.parent();
    // Moving the view to the end first keeps it from shifting the display's index. With view,
    // display and popup at 0, 1 and 2, the display drops to 0 and the view then goes in at 1,
    // below the popup.
    layer.adopt(view);
    layer.adopt(view, layer.indexOf(*table.gameui->mainView) + 1);
    view.visible = true;

    const bool byHost = data->IsRoleImg == 1;
    view.controller("c1").setPage(byHost ? kHost : kBubble);
    view.at(byHost ? "roleImgText/txt" : "puerText/txt").setText(data->Msg);
    view.at("hands").visible = !byHost && data->HandsPos != GuidePlace::kNoHand;
    view.controller("c2").setPage(byHost ? kOpenTable : data->ClickDesktop == 1 ? kAtBall : kAtControl);
    view.at("tapHint").visible = false;
    view.transition("in").play();
    if (!byHost) showText();
    // A character's step may wait for an action too, beside its button.
    CheckType();
    // A borrowed control may have been added by CheckType, so the text and then the hand are put
    // back on top of it.
    view.adopt(view.at("puerText"));
    view.adopt(view.at("hands"));
}

void GuideSp::showText() {
    const bool atBall = data->ClickDesktop == 1;
    auto& hands = mainView->at<ui::Group>("hands");
    hands.controller("gesture").setPage(gestureFor(GuideAction(data->Type)));
    // The step before may have left the other transition looping.
    hands.transition(atBall ? "t0" : "t1").stop();
    hands.transition(atBall ? "t1" : "t0").loop();
}

/// Done every frame, since the window may change its shape.
void GuideSp::placeTextAndHand(const match::Table& table) {
    const ui::Group& view = *mainView;
    GuidePlace text = GuidePlace::ofText(*data).value_or(GuidePlace{});
    Vec2 tip = text.on(view.size());
    Vec2 hand = GuidePlace::ofHand(*data).value_or(GuidePlace{}).on(view.size());
    if (data->ClickDesktop == 1) {
        const Vec3 pixel = table.main.GetBallScreenPos(pointedBall(*data));
        const float pixelsPerUnit = ui::Stage::get().pixelsPerUnit();
        // Screen pixels count upwards and the view downwards. With 2 pixels per unit and a view
        // 1080 high, pixel (800, 600) becomes (400, 1080 - 300 = 780).
        const Vec2 ball(pixel.x / pixelsPerUnit, view.size().y - pixel.y / pixelsPerUnit);
        const Vec2 toTip(-20, 0), toHand(-20, -80);
        view.at("desktopMask/mask").position = ball;
        tip = ball + toTip;
        hand = ball + toHand;
        text.flip = false;
    } else if (const auto pressed = pressPoint(hand)) {
        // The table of steps places the text beside the hand, and both go where the control now is.
        tip += *pressed - hand;
        // Replaced only after the text has moved, as the shift is measured from the old place: a
        // hand at x 300 pressed at 340 moves both by 40.
        hand = *pressed;
    }
    const Vec2 insets = columnInsets(table);
    view.at("lanes/left").offset.x = insets.x;
    view.at("lanes/right").offset.x = -insets.y;

    auto& bubble = view.at<ui::Group>("puerText");
    bubble.controller("c1").setPage(text.flip);
    // The tip is the bubble's right edge, or its left edge when flipped, at half height. For a
    // bubble of 300 by 100 and a tip at (500, 400), that is (200, 350) or (500, 350).
    bubble.position = tip - bubble.size() * Vec2(text.flip ? 0 : 1, 0.5f);
    view.at("hands").position = hand;
}

// Searches the overlay's own view, where a borrowed control is found while it is lent. Without a
// control the caller keeps the place from the table of steps.
std::optional<Vec2> GuideSp::pressPoint(Vec2 fromTable) const {
    const GuideAction action(data->Type);
    std::string lent, button;
    if (action.kind == GuideAction::kStrike) lent = "powerSlider";
    if (action.kind == GuideAction::kTurnToAngle) lent = "dirBar";
    if (action.kind == GuideAction::kClickButton) lent = action.value;
    if (action.kind == GuideAction::kClickInPanel && !action.isAnyClick()) {
        // In "a;b;c" the control is "b" and the button inside it "c"; a value without a second
        // part lends nothing.
        const auto names = split(action.value, ';');
        if (names.size() > 1) lent = names[1];
        if (names.size() > 2) button = names[2];
    }
    const ui::Widget* control = lent.empty() ? nullptr : mainView->find(lent);
    if (!control) return std::nullopt;

    const auto* inside = dynamic_cast<const ui::Group*>(control);
    if (const ui::Widget* mark = inside ? inside->find("guideVisible") : nullptr) return middleOf(*mark);
    const ui::Widget* target = button.empty() || !inside ? control : inside->find(button);
    // The cast also yields null for a button that was not found, which then falls through to the
    // last case.
    if (dynamic_cast<const ui::Button*>(target)) return middleOf(*target);
    // A control that is pulled or turned is pressed where the table says along it.
    return Vec2(middleOf(*control).x, fromTable.y);
}

void GuideSp::CheckType() {
    const GuideAction action(data->Type);
    if (action.needsDisplay()) {
        // Remembers the loan, so that giveControlBack knows there is something to return.
        borrowing_ = true;
        EventManager::GetInstance().DispatchEvent("AddUIToGuideSp", data->Type);
    } else if (action.kind == GuideAction::kClickOverlay) {
        mainView->at("tapHint").visible = true;
        // set replaces the handler, so presenting the same step again does not stack a second one.
        mainView->at("bg").onClick.set({this, [this, action](ui::TouchEvent& event) {
                                            keepClick(event);
                                            // Cleared before the step is completed, because
                                            // completing it can present the next step at once, and
                                            // that may set its own handler here.
                                            mainView->at("bg").onClick.clear();
                                            CheckCompleted(action.kind, action.value);
                                        }});
    }
}

void GuideSp::giveControlBack() {
    // followTable withdraws on every frame without the strike; the exchange keeps that from
    // sending the event more than once for a loan.
    if (std::exchange(borrowing_, false)) EventManager::GetInstance().DispatchEvent("BackUIToOri");
}

bool GuideSp::CheckCompleted(int kind, const std::string& value) {
    if (!data || !mainView->visible) return false;
    const GuideAction action(data->Type);
    if (kind != action.kind || value != action.value) return false;

    giveControlBack();
    // An automatic step moves on at once. Any other one stays on the screen with its control
    // returned, until OnNext, unless it was the last of its line.
    if (data->IsAuto == 1) {
        OnNext();
    } else if (!nextInLine(*data)) {
        endLine();
    }
    return true;
}

void GuideSp::OnNext() {
    // A click that arrives after dispose finds no step and does nothing.
    if (!data) return;
    if (SoundManager& player = SoundManager::Instance(); player.CurSoundStatus() == SoundStatus::Playing) {
        player.OnStopSound();
    }
    const GuideCSV* next = nextInLine(*data);
    if (!next) return endLine();
    data = *next;
    ShowGuide();
}

// Reads the current step, so it must not be called once the line has ended. A kTapBall step of
// level 2 is refused in level 3, while a kStrike step is accepted there.
bool GuideSp::canBeDoneIn(int level) const {
    const int kind = GuideAction(data->Type).kind;
    return level == data->Level || (kind != GuideAction::kTurnToAngle && kind != GuideAction::kTapBall);
}

void GuideSp::endLine() {
    UserData::GetInstance().SetGuideStatus(data->TaskLine - 1);
    dispose();
}

void GuideSp::dispose() {
    // The control is returned while the view still stands, before the base class takes it down.
    giveControlBack();
    data.reset();
    BaseSprite::dispose();
}

}  // namespace KV::Scripts::module::Game
