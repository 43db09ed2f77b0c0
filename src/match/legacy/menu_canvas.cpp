/*
 * Turns the state of LegacyMenu into widgets, once per update. While the menus are open it builds
 * the wanted screen if needed, poses it by btnAnimValue and fades the backdrop; while they are
 * closed it drops the screens. The promotion follows shown_, so it is handled after the screen has
 * been chosen. The pause button, power meter and title are settled in the same pass, from the menu
 * and the table.
 */
#include "match/legacy/menu_canvas.h"

#include "engine/core/clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/package.h"
#include "match/legacy/screens/console_screen.h"
#include "match/legacy/screens/info_screens.h"
#include "match/legacy/screens/match_screens.h"
#include "match/legacy/screens/message_box.h"
#include "match/legacy/screens/mode_screens.h"
#include "match/legacy/screens/player_screens.h"
#include "match/legacy/screens/settings_screens.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

// Tries each class's kName against the view's name, and throws only when the last one fails too. A
// new screen class must therefore join the list in makeScreen.
template <class Screen, class... Others>
std::unique_ptr<MenuScreen> makeOneOf(Table& table, ui::Group& view) {
    if (view.name == Screen::kName) return std::make_unique<Screen>(table, view);
    if constexpr (sizeof...(Others) > 0) return makeOneOf<Others...>(table, view);
    throw std::logic_error("there is no menu screen " + view.name);
}

constexpr auto makeScreen =
    makeOneOf<MainMenuScreen, ModeTypeScreen, SnookerRedScreen, EnterNameScreen, EnterNameSoloScreen, AvatarScreen,
              AboutScreen, SettingsScreen, ControlScreen, StatsScreen, PauseScreen, GameOverScreen, GameOverSoloScreen,
              messageBoxScript, HelpScreen, RulesScreen, HighScoresScreen, CueScreen, ConsoleScreen>;

// The name must be set here: makeOneOf picks the class by it, and showPromotion recognises the
// main menu by it.
ui::Group& build(ui::Group& parent, const std::string& component, int index) {
    ui::Group& built = parent.add(ui::Packages::get().create("Canvas", component), index);
    built.name = component;
    return built;
}

// Linear and on real time, so it also runs while the game is paused. A frame of 0.06 s moves alpha
// by 0.25, a full fade in four such frames.
void fade(ui::Widget& widget, bool wanted) {
    constexpr double kFadeTime = 0.24;
    const auto step = float(Clock::get().realDelta() / kFadeTime);
    widget.alpha = std::clamp(widget.alpha + (wanted ? step : -step), 0.0f, 1.0f);
    widget.visible = widget.alpha > 0;
}

}  // namespace

MenuCanvas::MenuCanvas(Table& table, ui::Group& parent)
    : ratePrompt(parent), table_(table), parent_(&parent), countFrames_(fps(parent.at("fps"))) {
    parent.at("InGame/PauseBtn").onClick.add({&table.flow, &MatchFlow::pauseGameFunction});
}

// The node hangs from the scene's root, not from this object, so it has to be taken down
// explicitly.
MenuCanvas::~MenuCanvas() {
    if (promotion_) promotion_->destroy();
}

MenuScreen& MenuCanvas::screenNamed(const std::string& name) {
    if (const auto found = screens_.find(name); found != screens_.end()) return *found->second;
    // Taking the title's index puts the screen just beneath it. It starts hidden because screen()
    // can build one that is not the current screen.
    ui::Group& view = build(*parent_, name, parent_->indexOf(parent_->at("GameName")));
    view.visible = false;
    return *(screens_[name] = makeScreen(table_, view));
}

void MenuCanvas::update() {
    constexpr double kNearlyOut = 0.95;
    const LegacyMenu& menu = table_.menu;
    menu.isOpen() ? showCurrentScreen() : dropScreens();
    if (menu.isOpen()) {
        fadeBackdrops();
        startPromotion();
    }
    showPromotion();

    const bool playing = menu.curScreen == LegacyMenu::kInGame;
    // Stays up through every switch, and in play comes down only once the leaving has ended.
    parent_->at("Shield").visible = menu.isOpen() && (!playing || menu.isLeavingScreen());
    parent_->at("InGame").visible = playing;
    parent_->at("InGame/PauseBtn").visible = offersPause();
    // Built on the first turn that needs it, then kept and updated on each pass, whoever's turn it
    // is.
    if (!powerMeter_ && table_.gameui && menu.hasOwnPowerMeter())
        powerMeter_.emplace(table_, build(parent_->at<ui::Group>("InGame"), "PowerMeter", 0));
    if (powerMeter_) powerMeter_->update();

    ui::Widget& gameNameObj = parent_->at("GameName");
    // The title needs the lounge behind it, so it does not show over the table in a pause once the
    // lounge has faded.
    gameNameObj.visible = lounge_ && lounge_->visible && !playing && menu.gameNamePos < kNearlyOut;
    kSlidesUp.pose(gameNameObj, menu.gameNamePos);

    ratePrompt.update();
    if (parent_->at("fps").visible) countFrames_();
}

void MenuCanvas::showCurrentScreen() {
    const LegacyMenu& menu = table_.menu;
    MenuScreen* wanted = menu.curScreen == LegacyMenu::kInGame ? nullptr : &screenNamed(menu.curScreen);
    // Refreshes only on a change of screen. The old view is hidden here, at the top of the switch,
    // when btnAnimValue is 1.
    if (wanted != shown_.get()) {
        if (shown_) shown_->view().visible = false;
        shown_ = wanted;
        if (wanted) wanted->refresh();
    }
    if (!wanted) return;
    wanted->view().visible = true;
    wanted->view().touchable = !menu.isLeavingScreen();
    wanted->update(menu.btnAnimValue);
}

/// A screen may be closing the menus from its own handler.
void MenuCanvas::dropScreens() {
    // The map is emptied before any view goes, so a lookup meanwhile cannot return a screen being
    // dropped. This runs on each update while the menus are closed, which is why the dim is cut
    // rather than faded.
    for (auto& [name, screen] : std::exchange(screens_, {})) {
        screen->view().dispose();
        Graveyard::get().bury(std::move(screen));
    }
    shown_ = nullptr;
    if (lounge_) lounge_->dispose();
    ui::Widget& dim = parent_->at("Dim");
    dim.alpha = 0;
    dim.visible = false;
    ratePrompt.disableMessage();
}

/// The screens stand in the lounge, or over the table while a match is on it.
void MenuCanvas::fadeBackdrops() {
    const bool inMatch = bool(table_.gameui);
    if (!lounge_ && !inMatch) lounge_ = &build(*parent_, "Lounge", 0);
    if (lounge_) fade(*lounge_, !inMatch);
    // Asks for the next screen, not the current one, so the dim starts to lift as soon as a return
    // to the game is requested.
    fade(parent_->at("Dim"), inMatch && table_.menu.nextScreen() != LegacyMenu::kInGame);
}

/// A scene object of its own carries the icon bar and the push item, which live as long as the canvas.
void MenuCanvas::startPromotion() {
    if (promo_) return;
    Node& node = Scene::get().root().addChild("CrossPromotion");
    promotion_ = &node;
    iconBar_ = &node.add<IconManager>(parent_->at<ui::Group>("IconBar"));
    ui::Group& slot = parent_->at<ui::Group>("PushItem");
    pushItem_ =
        &node.add<PushItem>(slot.at("bind"), slot.at<ui::Image>("bind/image"), slot.at<ui::Image>("bind/video"));
    // Off at first, so that showPromotion sees a change on the main menu and opens the icons.
    pushItem_->setEnabled(false);
    promo_.emplace(table_, *parent_);
}

/// With the main menu, they come and go as its cards do.
void MenuCanvas::showPromotion() {
    const LegacyMenu& menu = table_.menu;
    const bool onMainMenu = menu.isOpen() && shown_ && shown_->view().name == LegacyMenu::kMainMenu;
    const auto alpha = float(1 - menu.btnAnimValue);
    for (const char* slot : {"IconBar", "PushItem"}) {
        ui::Widget& widget = parent_->at(slot);
        widget.visible = onMainMenu;
        widget.alpha = alpha;
        widget.touchable = onMainMenu && !menu.isLeavingScreen();
    }
    // The push item's enabled flag doubles as the memory of the last state, so the icons open or
    // close only when it changes.
    if (!iconBar_ || !pushItem_ || pushItem_->enabled() == onMainMenu) return;
    pushItem_->setEnabled(onMainMenu);
    onMainMenu ? iconBar_->OpenIcons() : iconBar_->CloseIcons();
}

/// The display has a pause button in the same place, but only while a human may strike.
bool MenuCanvas::offersPause() const {
    const bool over = table_.play.bGameOver || table_.series.decided();
    return table_.gameui && table_.menu.isLegacyMatch() && !over && !table_.stroke.powerMeterActive();
}

}  // namespace match
