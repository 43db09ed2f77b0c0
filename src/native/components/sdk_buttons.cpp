/*
 * Binds scene behaviours to widgets on the stage. ChannelButton looks its view up on every update
 * and wires it when a new widget stands there. VideoWait listens to OnVideoRefresh from awake to
 * onDestroy and shows its button by the readiness of the placement that CheckPlacement last
 * recorded.
 */
#include "native/components/sdk_buttons.h"

#include "engine/ui/stage.h"
#include "native/ads/ad_manager.h"
#include "native/areas/core_manager.h"
#include "native/sdk_manager.h"

namespace {

engine::ui::Widget& widgetAt(const std::string& path) { return engine::ui::Stage::get().root().at(path); }

}  // namespace

void ChannelButton::bind() {
    engine::ui::Widget* standing = engine::ui::Stage::get().root().find(view);
    // Without the comparison, each update would add the click handler again.
    if (!standing || standing == bound_.get()) return;
    bound_ = standing;
    standing->visible = Zr::CoreManager::Instance()->GetChannel() == channel_;
    widgetAt(btn).onClick.add({this, &ChannelButton::onClick});
}

void FeedBack::onClick() { widgetAt(panel).visible = true; }

void MoreGame::onClick() { SDKManager::ShowMoreGame(); }

VideoWait::VideoWait(const engine::Element& data)
    : mainButton(data.text("mainButton")),
      adImage(data.find<std::string>("adImage")),
      targetLevel(data.get("targetLevel", 0)) {}

void VideoWait::awake() { SDKManager::get().OnVideoRefresh.add({this, &VideoWait::OnVideoRefresh}); }

void VideoWait::onDestroy() { SDKManager::get().OnVideoRefresh.remove({this, &VideoWait::OnVideoRefresh}); }

void VideoWait::CheckPlacement(const std::string& placement, int curLevel) {
    currentPlacement = placement;
    SetButtonState(Zr::ADManager::Instance()->IsAdReady(placement), curLevel);
}

void VideoWait::OnVideoRefresh(const std::string& placement, int curLevel) {
    // Until CheckPlacement has named a placement, currentPlacement is empty and refreshes are
    // ignored.
    if (!placement.empty() && placement == currentPlacement) CheckPlacement(placement, curLevel);
}

void VideoWait::SetButtonState(bool ready, int curLevel) {
    widgetAt(mainButton).visible = ready;
    // With targetLevel 5 the badge is hidden at level 5 and shown from level 6.
    if (adImage) widgetAt(*adImage).visible = targetLevel < curLevel;
}
