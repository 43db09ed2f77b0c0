#include "match/legacy/screens/console_screen.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/text_input.h"
#include "match/legacy/menu_canvas.h"
#include "match/legacy/screens/info_screens.h"
#include "match/table.h"

namespace match {
using namespace engine;
namespace {

constexpr const char* consoleDebugText = "Debug text output";

/// "name" switches a feature on; "name false" and "name-" switch it off.
std::optional<bool> switchOf(const std::string& command, const std::string& name) {
    if (command == name) return true;
    if (command == name + " false" || command == name + "-") return false;
    return std::nullopt;
}

}  // namespace

ConsoleScreen::ConsoleScreen(Table& table, ui::Group& view) : MenuScreen(table, view) {
    leadsTo("BackBtn", AboutScreen::kName);
    onTap("BG/EnterBtn", [this] { onClickConsoleEnter(); });
    at<ui::TextInput>("BG/Input/title").onSubmit.add({this, &ConsoleScreen::onClickConsoleEnter});
}

void ConsoleScreen::open() {
    at("BG/Output").setText(consoleDebugText);
    table_.menu.switchScreen(kName);
}

void ConsoleScreen::onClickConsoleEnter() {
    at("BG/Output").setText(run(toLower(at("BG/Input").text())));
    at("BG/Input").setText("");
}

std::string ConsoleScreen::run(const std::string& command) {
    TableSettings& settings = table_.settings;
    if (const auto on = switchOf(command, "fps")) {
        table_.menu.canvas().showFrameRate(*on);
        return *on ? "FPS Enabled" : "FPS Disabled";
    }
    if (const auto on = switchOf(command, "removeads")) {
        Prefs::get().setInt("adsRemoved", settings.adsRemoved = *on);
        return *on ? "Ads Removed" : "Ads Enabled";
    }
    if (const auto on = command == "-aiguide" ? false : switchOf(command, "aiguide")) {
        Prefs::get().setInt("showGuideForAI", settings.showGuideForAI = *on);
        return *on ? "AI Guide Enabled" : "AI Guide Disabled";
    }
    if (command == "cheat") {
        table_.menu.CHEAT_ENABLED = true;
        return "Cheats Enabled";
    }
    return command == "debug" ? consoleDebugText : "Unknown Command!";
}

void findMethodReferenceInScene(const ui::Group& root, std::string_view wanted) {
    for (const auto& child : root.children()) {
        const bool bound = dynamic_cast<ui::Button*>(child.get()) && !child->onClick.empty();
        if (bound && child->name.find(wanted) != std::string::npos) logInfo("+ Button: {}", child->path());
        if (const auto* group = dynamic_cast<ui::Group*>(child.get())) findMethodReferenceInScene(*group, wanted);
    }
}

}  // namespace match
