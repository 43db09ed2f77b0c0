/*
 * Runs typed commands that switch features of the game, and answers each with a line of text. The
 * button and the input's submit both lead to onClickConsoleEnter, which passes the text to run,
 * shows the reply and empties the input. Some switches are also written to the preferences. Apart
 * from the screen, findMethodReferenceInScene walks a widget tree and logs its buttons with their
 * listeners.
 */
#include "match/legacy/screens/console_screen.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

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
    // Three answers are possible: for the name "fps", "fps" gives true, "fps-" gives false, and
    // "fps on" gives no value, so that run goes on to the next name.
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
    // Puts the standard text back, so that a reply from an earlier visit does not greet the next
    // one.
    at("BG/Output").setText(consoleDebugText);
    table_.menu.switchScreen(kName);
}

void ConsoleScreen::onClickConsoleEnter() {
    // The command is turned to lower case here, so the names compared in run have to be in lower
    // case to match.
    at("BG/Output").setText(run(toLower(at("BG/Input").text())));
    at("BG/Input").setText("");
}

std::string ConsoleScreen::run(const std::string& command) {
    TableSettings& settings = table_.settings;
    // The condition asks whether the optional holds a value, not what the value is, so switching
    // off enters the branch too.
    if (const auto on = switchOf(command, "fps")) {
        table_.menu.canvas().showFrameRate(*on);
        return *on ? "FPS Enabled" : "FPS Disabled";
    }
    if (const auto on = switchOf(command, "removeads")) {
        // The assignment inside the call changes the running setting and hands the same value to
        // the preferences, as 1 or 0.
        Prefs::get().setInt("adsRemoved", settings.adsRemoved = *on);
        return *on ? "Ads Removed" : "Ads Enabled";
    }
    // A leading minus switches the guide off as well. The other arm makes the whole expression an
    // optional, so this false becomes a value that is held, and the branch is entered with *on
    // false.
    if (const auto on = command == "-aiguide" ? false : switchOf(command, "aiguide")) {
        Prefs::get().setInt("showGuideForAI", settings.showGuideForAI = *on);
        return *on ? "AI Guide Enabled" : "AI Guide Disabled";
    }
    if (command == "cheat") {
        // Unlike the two switches above, this one is not written to the preferences, and no
        // command in run takes it back.
        table_.menu.CHEAT_ENABLED = true;
        return "Cheats Enabled";
    }
    return command == "debug" ? consoleDebugText : "Unknown Command!";
}

std::string GetNodePath(const ui::Widget& node) { return node.path(); }

namespace {

/// The toolkit knows whose a listener is, but not the name of its method.
std::string targetOf(const std::type_info* owner) {
    if (!owner) return "(none)";
    int status = 0;
    // The demangler allocates its result with malloc, so free has to release it. On failure the
    // status is not 0 and the raw type name serves instead.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(owner->name(), nullptr, nullptr, &status),
                                                      std::free);
    return status == 0 ? name.get() : owner->name();
}

void listButtons(const ui::Group& root, std::string_view methodToFind, std::string& listing) {
    for (const auto& child : root.children()) {
        const auto delegates = child->onClick.live();
        const bool bound = dynamic_cast<ui::Button*>(child.get()) && !delegates.empty();
        if (bound && child->name.find(methodToFind) != std::string::npos) {
            listing += fmt::format("+ Button: {} ({} onClick delegates): \n", GetNodePath(*child), delegates.size());
            for (size_t k = 0; k < delegates.size(); ++k)
                listing += fmt::format("----- onClick {}: {}.?()\n", k, targetOf(delegates[k].ownerType()));
            listing += "\n";
        }
        // The descent does not depend on the match above, so the children of a widget that was
        // passed over are still searched. They follow their parent in the listing.
        if (const auto* group = dynamic_cast<ui::Group*>(child.get())) listButtons(*group, methodToFind, listing);
    }
}

}  // namespace

void findMethodReferenceInScene(const ui::Group& root, std::string_view methodToFind) {
    std::string listing;
    // The whole recursion appends to one string, so the log gets a single entry, or none when
    // nothing was found.
    listButtons(root, methodToFind, listing);
    if (!listing.empty()) logInfo("{}", listing);
}

}  // namespace match
