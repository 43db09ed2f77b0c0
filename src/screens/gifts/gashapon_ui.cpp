/*
 * Runs the capsule machine as a list of one cell. A pull hides the last ball, starts the machine's
 * component and the named transition, and leaves two timers to show the ball and then open the
 * award popup. The cell's renderer sets the two handles that a pull works through, so it has to
 * run before either button is of use. No price is taken and no item granted on the way.
 */
#include "screens/gifts/gashapon_ui.h"

#include "engine/ui/holder.h"
#include "engine/ui/list.h"
#include "framework/resources/res_manager.h"
#include "framework/screen/layer_manager.h"
#include "screens/gifts/gashapon_popups.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr double kSecondsToRollOut = 2;
constexpr double kSecondsToOpen = 3;

}  // namespace

GashaponUI::GashaponUI() { createUIAsync("GashaponUI", "GashaponUI", {this, &GashaponUI::OnUIComplete}); }

void GashaponUI::OnUIComplete() {
    mainView->at("ui/closeBtn").onClick.add({this, &GashaponUI::dispose});
    mainView->at("ui/oneBtn").onClick.add({this, [this] { turnHandle("turn"); }});
    mainView->at("ui/fiveBtn").onClick.add({this, [this] { turnHandle("turnHard"); }});

    auto& machines = mainView->at<ui::List>("ui/gashaList");
    machines.itemRenderer = {this, &GashaponUI::buildMachine};
    machines.setCount(1);
}

void GashaponUI::buildMachine(int /*index*/, ui::Group& cell) {
    Node& machine = showCapsuleEffect(cell.at<ui::Holder>("loader3d"), "GashaponMachine 1");
    machineComp = &machine.at("GashaponModel/Cylinder").require<TestGogo>();
    rollDown = &showCapsuleEffect(cell.at<ui::Holder>("rollball"), "Niudanji_sphere");
    rollDown->setActive(false);
    cell.at("previewBtn").onClick.set([] { openScreen<GashaponGuideUI>(); });
    cell.at("guideBtn").onClick.set([] { openScreen<GashaponDescUI>(); });
}

void GashaponUI::turnHandle(const char* turn) {
    rollDown->setActive(false);
    machineComp->Play = true;
    mainView->at<ui::Group>("ui/gashaList/0").transition(turn).play();
    // Both delays count from the tap, not from each other: the ball shows after 2 seconds and the
    // popup opens at 3, one second later.
    doOnce(kSecondsToRollOut, {this, [this] { rollDown->setActive(true); }});
    doOnce(kSecondsToOpen, {this, [] { openScreen<GashaponAwardUI>(); }});
}

}  // namespace KV::Scripts::module::Game
