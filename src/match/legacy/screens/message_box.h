// The legacy message box, and the questions that it asks.
#pragma once

#include <array>

#include "match/legacy/menu_screen.h"

namespace match {

enum class MESSAGE_TYPE { OK, CANCEL_YES };

/// Either answer goes back to the screen that asked, unless its callback leads elsewhere.
class messageBoxScript : public MenuScreen {
public:
    static constexpr const char* kName = "MessageBox";
    messageBoxScript(Table& table, engine::ui::Group& view);

    void messageBoxOk(std::string msg, engine::Action callback1 = {});
    void messageBoxCancelYes(std::string msg, engine::Action callback1, engine::Action callback2,
                             std::array<std::string, 2> btnsText = {"CANCEL", "YES"});

    void askResetStats();
    void askRestartGame();
    void askQuitGame();
    void askResetGame();
    void askCloseGame();

private:
    void refresh() override;
    void messageBoxOnCancel();
    void messageBoxOnYes();
    void answer(const engine::Action& callback);
    void callbackRestart();
    void callbackQuit();
    void callbackCloseGame();

    std::string msgText;
    MESSAGE_TYPE messageType = MESSAGE_TYPE::OK;
    std::array<std::string, 2> msgBtnsText;
    engine::Action msgConfirmCallback1;
    engine::Action msgConfirmCallback2;
};

}  // namespace match
