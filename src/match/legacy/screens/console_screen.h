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

/// Logs the buttons under `root` that answer a tap and whose name contains `wanted`.
void findMethodReferenceInScene(const engine::ui::Group& root, std::string_view wanted);

}  // namespace match
