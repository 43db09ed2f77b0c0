// Lends the display's controls to the tutorial's overlay, one at a time, and reports their clicks to it.
#pragma once

#include <string>

#include "engine/ui/group.h"
#include "framework/event_manager.h"
#include "match/main_script.h"
#include "modes/display/aim_scroller.h"
#include "modes/tutorial/guide_step.h"

namespace KV::Scripts::module::Game {

/// The display owns it.
class ControlLender : public engine::Tracked {
public:
    ControlLender(engine::ui::Group& view, mainScript& main, AimScroller& scroller)
        : view_(&view), main_(&main), scroller_(&scroller) {}

    /// Takes the step's `Type`.
    void AddUIToGuideSp(const EventData& type);
    /// Undoes all that the step has changed.
    void BackUIToOri();

private:
    void lend(engine::ui::Widget& control, engine::ui::Group& overlay);
    void lendFromPanel(engine::ui::Group& overlay);
    using Completion = void (ControlLender::*)(engine::ui::TouchEvent&);

    void awaitClick(engine::ui::Widget& button, Completion completion);
    /// A click on a button of the display, or on a control inside one of its panels.
    void OnCompleteGuide(engine::ui::TouchEvent& event);
    void OnCompleteGuide2(engine::ui::TouchEvent& event);
    void OnNextGuide();

    engine::Handle<engine::ui::Group> view_;
    engine::Handle<mainScript> main_;
    engine::Handle<AimScroller> scroller_;

    GuideAction action_{""};
    engine::Handle<engine::ui::Widget> intoGuideSp;
    engine::Handle<engine::ui::Group> guideSpPar;
    /// Its place among its siblings, so that it goes back under the panels and badges that covered it.
    int homeIndex_ = 0;
    engine::Handle<engine::ui::Widget> awaited_;
    /// The lent control's child "guideVisible", which marks where to press.
    engine::Handle<engine::ui::Widget> marker_;
    bool oriVisible = false;
};

}  // namespace KV::Scripts::module::Game
