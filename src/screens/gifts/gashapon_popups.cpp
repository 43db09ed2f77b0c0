/*
 * Holds the popups of the capsule machine. GashaponAwardUI plays the opening capsule first and
 * turns to the prize by a timer, and GashaponPage is a plain page that closes on a click on its
 * background.
 */
#include "screens/gifts/gashapon_popups.h"

#include "framework/resources/res_manager.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

/// The pages of "c1".
constexpr int kOpened = 0, kOpening = 1;
// The reveal goes by this time alone and does not wait for the effect to end, so the two must be
// kept in step by hand.
constexpr double kOpeningSeconds = 1;

}  // namespace

// Puts the effect into the holder and returns its node, for callers that go on to work with it.
Node& showCapsuleEffect(ui::Holder& holder, const std::string& effect) {
    Node& instance = ResManager::GetUIEffect("GashaponFX", effect, 1);
    holder.setContent(instance);
    return instance;
}

GashaponAwardUI::GashaponAwardUI() { createUIAsync("CommonUI", "GetCueUI", {this, &GashaponAwardUI::OnUIComplete}); }

void GashaponAwardUI::OnUIComplete() {
    mainView->controller("c1").setPage(kOpening);
    showCapsuleEffect(mainView->at<ui::Holder>("ballLoader"), "FX_Niudan");
    doOnce(kOpeningSeconds, {this, &GashaponAwardUI::reveal});
    // Both buttons do no more than close the popup; nothing is granted here.
    for (const char* button : {"view/receive", "view/change"}) {
        mainView->at(button).onClick.add({this, &GashaponAwardUI::dispose});
    }
}

void GashaponAwardUI::reveal() {
    mainView->controller("c1").setPage(kOpened);
    mainView->transition("t0").play();
    showEffect("view/loader", "FX_Caidai");
}

// The component is chosen by the caller, and its layout must have a "bg" to close it by.
GashaponPage::GashaponPage(const std::string& component) {
    createUIAsync("GashaponUI", component, {this, [this] {
                                                mainView->at("bg").onClick.add({this, &GashaponPage::dispose});
                                            }});
}

}  // namespace KV::Scripts::module::Game
