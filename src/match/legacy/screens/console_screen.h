// The developers' hidden console.
#pragma once

#include "match/legacy/menu_screen.h"

namespace match {

class ConsoleScreen : public MenuScreen {
public:
    static constexpr const char* kName = "Console";
    ConsoleScreen(Table& table, engine::ui::Group& view);

    void open();

private:
    void onClickConsoleEnter();
    /// Returns the reply.
    std::string run(const std::string& command);
};

/// Logs, as one text, the buttons under `root` that answer a tap and whose name contains `methodToFind` (all of them
/// when it is empty), each with its listeners.
void findMethodReferenceInScene(const engine::ui::Group& root, std::string_view methodToFind);
/// How the canvas finds the node: the names from below its root down to the node, joined by "/".
std::string GetNodePath(const engine::ui::Widget& node);

}  // namespace match
