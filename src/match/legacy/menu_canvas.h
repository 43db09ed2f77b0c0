// The widgets of the legacy canvas: its screens, and what lies behind and above them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "match/legacy/menu_screen.h"
#include "match/legacy/power_meter.h"
#include "match/legacy/rate_prompt.h"

namespace match {

/// LegacyMenu owns it, and it shows what that says. Screens are built as they are needed and kept until the menus
/// close.
class MenuCanvas : public engine::Tracked {
public:
    /// `parent` is "Canvas/AllParent".
    MenuCanvas(Table& table, engine::ui::Group& parent);

    void update();

    template <class Screen>
    Screen& screen() {
        return static_cast<Screen&>(screenNamed(Screen::kName));
    }
    /// Null in a match, and while the menus are closed.
    MenuScreen* shownScreen() const { return shown_.get(); }

    void showFrameRate(bool shown) { parent_->at("fps").visible = shown; }
    rateGameMsgScript ratePrompt;

private:
    MenuScreen& screenNamed(const std::string& name);
    void showCurrentScreen();
    void dropScreens();
    void fadeBackdrops();
    bool offersPause() const;

    Table& table_;
    engine::Handle<engine::ui::Group> parent_;
    std::map<std::string, std::unique_ptr<MenuScreen>> screens_;
    engine::Handle<MenuScreen> shown_;
    engine::Handle<engine::ui::Widget> lounge_;
    std::optional<PowerMeter> powerMeter_;
    Animator countFrames_;
};

}  // namespace match
