/*
 * Opens a list screen in steps and gives each cue cell a picture of its model. The screen keeps
 * the render images, which accumulate as cells are drawn until disposeModels drops them.
 */
#include "screens/shop/cue_list_screen.h"

#include "framework/resources/res_manager.h"
#include "screens/shop/cue_cell.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr double kLastListDelay = 0.5;
/// Where the cue view's camera expects a model.
constexpr double kModelScale = 0.32;
constexpr Vec3 kModelPosition{-3.32, -0.2, 5};

}  // namespace

// The render images were made for images in the view, so they go while it still stands.
void CueListScreen::dispose() {
    disposeModels();
    MoneyScreen::dispose();
}

void CueListScreen::openInStages(const Action& fillLastList) {
    setUpCurrencyBars();
    mainView->at("backBtn").onClick.add({this, &CueListScreen::HideUI});

    // Copies fillLastList, since the reference is gone by the time the timers run.
    const Action uncover = [this, fillLastList] {
        mainView->at("mask").visible = false;
        fillLastList();
    };
    doOnce(0, [this, uncover] {
        mainView->visible = true;
        doOnce(kLastListDelay, uncover);
    });
}

void CueListScreen::showCue(ui::Group& cell, const CSV::EquipmentCSV& cue, int matchesLeft) {
    describeCue(cell, cue);
    showDurability(cell, cue, matchesLeft);

    Node& model = ResManager::GetEffect(cue.resources, kModelScale);
    model.setLocalPosition(kModelPosition);
    model.setLocalEuler(kCueSideOn);
    model.setActive(false);

    RenderImage& view = *_renderImages.emplace_back(std::make_unique<RenderImage>(cell.at<ui::Image>("holder")));
    view.SetBackground(cell.at<ui::Image>("n58"));
    view.LoadModel(model);
    // The model stays inactive until the next tick, then is shown and rendered in one go, which
    // keeps that work out of the cell's drawing.
    doOnce(0, {&view, [&view, shown = Handle<Node>(&model)] {
                   shown->setActive(true);
                   view.Render();
               }});
}

}  // namespace KV::Scripts::module::Game
