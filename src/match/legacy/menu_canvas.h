// The widgets of the legacy canvas: its screens, and what lies behind and above them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "match/legacy/menu_screen.h"
#include "match/legacy/new_game_promo.h"
#include "match/legacy/power_meter.h"
#include "match/legacy/rate_prompt.h"
#include "native/promo/icon_manager.h"
#include "native/promo/push_item.h"

namespace match {

/// LegacyMenu owns it, and it shows what that says. Screens are built as they are needed and kept until the menus
/// close. The cross-promotion starts the first time that the menus open, and shows only with the main menu.
class MenuCanvas : public engine::Tracked {
public:
    /// `parent` is "Canvas/AllParent".
    MenuCanvas(Table& table, engine::ui::Group& parent);
    ~MenuCanvas() override;

    void update();

    template <class Screen>
    Screen& screen() {
        return static_cast<Screen&>(screenNamed(Screen::kName));
    }
    /// Null in a match, and while the menus are closed.
    MenuScreen* shownScreen() const { return shown_.get(); }

    void showFrameRate(bool shown) { parent_->at("fps").visible = shown; }
    rateGameMsgScript ratePrompt;

    /// Null until the menus have first opened.
    IconManager* iconBar() const { return iconBar_.get(); }
    PushItem* pushItem() const { return pushItem_.get(); }
    newGamePromo* promo() { return promo_ ? &*promo_ : nullptr; }

private:
    MenuScreen& screenNamed(const std::string& name);
    void showCurrentScreen();
    void dropScreens();
    void fadeBackdrops();
    bool offersPause() const;
    void startPromotion();
    void showPromotion();

    Table& table_;
    engine::Handle<engine::ui::Group> parent_;
    std::map<std::string, std::unique_ptr<MenuScreen>> screens_;
    engine::Handle<MenuScreen> shown_;
    engine::Handle<engine::ui::Widget> lounge_;
    std::optional<PowerMeter> powerMeter_;
    Animator countFrames_;

    engine::Handle<engine::Node> promotion_;
    engine::Handle<IconManager> iconBar_;
    engine::Handle<PushItem> pushItem_;
    std::optional<newGamePromo> promo_;
};

}  // namespace match
