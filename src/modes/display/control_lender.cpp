/*
 * Moves a control of the display into the tutorial's overlay for one step and puts it back
 * afterwards. AddUIToGuideSp chooses from the step's action what to lend and which click to await,
 * and such a click reaches the GuideManager through OnNextGuide. BackUIToOri undoes the step from
 * the members that were filled on the way. These have room for one step, so it must run before the
 * next is set up.
 */
#include "modes/display/control_lender.h"

#include "engine/core/strings.h"
#include "engine/ui/stage.h"
#include "framework/sound/sound_manager.h"
#include "modes/tutorial/guide_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kSpinDial = "ballCenterView/joystick_center";
constexpr int kNoTargetLine = -1;
/// The overlay's page that leaves the table and the open panel within reach.
constexpr int kOpenTable = 0;

}  // namespace

void ControlLender::AddUIToGuideSp(const EventData& type) {
    const Handle<GuideSp> guide = GuideManager::GetInstance().guideSp;
    if (!guide) return;
    ui::Group& overlay = *guide->mainView;
    action_ = GuideAction(std::get<std::string>(type));

    if (action_.isAnyClick()) {
        view_->at(kSpinDial).touchable = false;
        overlay.controller("c2").setPage(kOpenTable);
        ui::Stage::get().onClick.add({this, &ControlLender::OnNextGuide});
    } else if (action_.kind == GuideAction::kStrike) {
        lend(view_->at("powerSlider"), overlay);
    } else if (action_.kind == GuideAction::kTurnToAngle) {
        lend(view_->at("dirBar"), overlay);
        // The end of an earlier step leaves the wheel deaf, and this step needs it at once.
        scroller_->ResetIsBack();
        main_->SetGuideline2(parseInt(action_.value).value_or(kNoTargetLine));
    } else if (action_.kind == GuideAction::kClickButton) {
        lend(view_->at(action_.value), overlay);
        intoGuideSp->visible = true;
        awaitClick(*intoGuideSp, &ControlLender::OnCompleteGuide);
    } else if (action_.kind == GuideAction::kClickInPanel) {
        lendFromPanel(overlay);
    }
}

void ControlLender::lend(ui::Widget& control, ui::Group& overlay) {
    intoGuideSp = &control;
    // Noted before adopt gives the control another parent, or its way home would be lost.
    guideSpPar = control.parent();
    homeIndex_ = guideSpPar->indexOf(control);
    overlay.adopt(control);
}

void ControlLender::lendFromPanel(ui::Group& overlay) {
    // "A;B;C" lends B out of panel A and awaits a click on C inside it; "A;B", or an empty third
    // name, awaits one on B itself.
    const auto names = split(action_.value, ';');
    auto& control = view_->at<ui::Group>(names.at(0) + "/" + names.at(1));
    lend(control, overlay);
    marker_ = control.find("guideVisible");
    if (marker_) oriVisible = std::exchange(marker_->visible, true);
    awaitClick(names.size() > 2 && !names[2].empty() ? control.at(names[2]) : control,
               &ControlLender::OnCompleteGuide2);
}

void ControlLender::awaitClick(ui::Widget& button, Completion completion) {
    awaited_ = &button;
    button.onClick.add({this, completion});
}

void ControlLender::OnCompleteGuide(ui::TouchEvent& event) {
    playEffect(&SoundConfig::NorBtn);
    // The next step may wait for any click, and this one must not count.
    event.stopPropagation();
    OnNextGuide();
}

void ControlLender::OnCompleteGuide2(ui::TouchEvent& event) {
    // A button inside the lent control makes its own sound.
    if (awaited_ == intoGuideSp) playEffect(&SoundConfig::NorBtn);
    event.stopPropagation();
    OnNextGuide();
}

void ControlLender::OnNextGuide() {
    // A copy, because action_ is replaced if completing the step leads to BackUIToOri.
    const GuideAction done = action_;
    GuideManager::GetInstance().complete(done.kind, done.value);
}

void ControlLender::BackUIToOri() {
    // The members are emptied as they are undone, so a second call does not move the control or
    // reset its marker again.
    const GuideAction over = std::exchange(action_, GuideAction(""));
    if (over.isAnyClick()) {
        view_->at(kSpinDial).touchable = true;
        ui::Stage::get().onClick.remove({this, &ControlLender::OnNextGuide});
    }
    scroller_->holdStill();
    if (over.kind == GuideAction::kTurnToAngle) main_->SetGuideline2(kNoTargetLine);
    if (const auto button = std::exchange(awaited_, nullptr)) {
        // awaited_ does not tell which of the two handlers was attached, so both are removed.
        button->onClick.remove({this, &ControlLender::OnCompleteGuide});
        button->onClick.remove({this, &ControlLender::OnCompleteGuide2});
    }
    if (const auto marker = std::exchange(marker_, nullptr)) marker->visible = oriVisible;
    if (const auto control = std::exchange(intoGuideSp, nullptr)) guideSpPar->adopt(*control, homeIndex_);
}

}  // namespace KV::Scripts::module::Game
