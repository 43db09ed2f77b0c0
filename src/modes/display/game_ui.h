// The heads-up display of every match.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/event_manager.h"
#include "match/main_script.h"
#include "match/seams.h"
#include "modes/display/aim_scroller.h"
#include "modes/display/control_lender.h"
#include "modes/display/joystick.h"
#include "modes/display/power_slider.h"
#include "modes/items/item_panel.h"
#include "modes/level/level_side.h"

namespace KV::Scripts::module::Game {

/// The table opens one for each rack, and closes it.
class GameUI : public match::MatchDisplay {
public:
    GameUI();

    void SetMainScript(mainScript& value);
    match::LevelDisplay& SetGameMode(GAME_MODE modeType, std::shared_ptr<const LevelInfo> levelInfo) override;
    void dispose() override;

    void SetActive(bool value) override;
    void SetHeadEffect(bool value) override;
    void SetCombo() override;
    void ResetCombo() override { comboNum = -1; }
    void SetBallState(const std::vector<int>& mine, const std::vector<int>& theirs) override;

    void ShowBottomMsg(const std::string& msg) override;
    void ShowMidMsg(const std::string& msg, engine::Action onEnd) override;
    void ShowMidMsg2(int msg, engine::Action onEnd) override;
    bool isShowingMessage() const override;

    int combo() const { return comboNum; }
    /// Closes its own panels, and every popup that was opened over it.
    void closePopups();

    /// The ways out of the match; the table closes the display.
    void BackToLoginUI() { main->quitToMainMenu(true); }
    void BackToEnterLevel() { main->BackToEnterLevel(); }

private:
    void OnUIComplete();
    void AddEvents() override;
    /// Each frame, since the window may change its shape and the counts may change at any time.
    void followTable();
    void dockColumns();
    /// A red count while there is some; at none, a green plus on an item of the panel, which a tap buys.
    void showCounts();
    void showPlayers();
    void showBalls(const char* listName, const std::vector<int>& indexes);
    void showCombo();

    void ShowBallThumb();
    void ResetController();
    void OpenBag();
    /// The rules of the classic games show in their own menu.
    void OpenPVPRule();
    void OpenPVERule();
    void ShowSetView();
    void ResetSetView();
    void ResetSetView2();
    void OnExit();
    void OnDispose();
    /// From the result screens of a level.
    void OnRelive();
    void OnRePlay();
    void OnAddLevel(const EventData& stars);
    void OnNextLevel();
    void InGloveHole() { main->InGloveHole(); }
    void OnChangeRod() { main->ChangeMyRod(); }

    engine::Handle<mainScript> main;
    std::vector<engine::Handle<engine::ui::Widget>> turnControls_;
    /// Kept from the start, since the tutorial lends some of them to its overlay.
    std::vector<engine::Handle<engine::ui::Widget>> leftColumn_, rightColumn_;
    /// The counters, and whether a tap on theirs buys one where there is none.
    std::vector<std::pair<engine::Handle<engine::ui::Widget>, bool>> counts_;
    std::optional<PowerSlider> slider;
    std::optional<AimScroller> dirBar;
    std::optional<Joystick> _joystick;
    std::optional<ItemPanel> items_;
    std::optional<ControlLender> lender_;
    /// Only in levels.
    std::optional<LevelSide> level_;
    /// Pots in a row, less one: the first starts a run but is no combo yet.
    int comboNum = -1;
};

}  // namespace KV::Scripts::module::Game
