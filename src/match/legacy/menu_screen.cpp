/*
 * Gives the legacy screens their shared motion and button wiring. A tap runs its action, then
 * refreshes the screen so that it shows what the action changed.
 */
#include "match/legacy/menu_screen.h"

#include "match/table.h"

namespace match {
using namespace engine;

MenuScreen::MenuScreen(Table& table, ui::Group& view, uiAnimator leaving)
    : table_(table), view_(&view), leaving_(leaving) {}

void MenuScreen::update(double btnAnimValue) {
    leaving_.pose(at("BG"), btnAnimValue);
    if (ui::Widget* back = view_->find("BackBtn")) kSlidesLeft.pose(*back, btnAnimValue);
    for (const Animator& animator : animators_) animator();
}

void MenuScreen::onTap(std::string_view path, std::function<void()> action) {
    at(path).onClick.add({this, [this, action = std::move(action)] {
                              action();
                              // The action may have closed the menus and disposed the view, or
                              // started a switch; either way there is nothing left to refresh.
                              if (view_ && !table_.menu.isLeavingScreen()) refresh();
                          }});
}

void MenuScreen::onChoice(const std::string& prefix, const std::function<void(int)>& choose) {
    // Stops at the first missing number, so buttons must run from 0 without a gap: with 0, 1 and
    // 3, the last stays unwired.
    for (int choice = 0; view_->find(prefix + std::to_string(choice)); ++choice)
        onTap(prefix + std::to_string(choice), [=] { choose(choice); });
}

void MenuScreen::leadsTo(std::string_view path, const char* screen) {
    onTap(path, [this, screen] { table_.menu.switchScreen(screen); });
}

void MenuScreen::moveMarker(ui::Widget& marker, const std::string& prefix, int choice) const {
    at<ui::Group>(prefix + std::to_string(choice)).adopt(marker, 0);
}

const char* MenuScreen::hubScreen() const {
    return table_.play.bGamePaused ? LegacyMenu::kPause : LegacyMenu::kMainMenu;
}

}  // namespace match
