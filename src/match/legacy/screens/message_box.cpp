/*
 * Shows one message at a time with one or two buttons and runs the callback that belongs to the
 * answer. The ask functions pass their question and a callback to messageBoxCancelYes(), which
 * stores them and switches to this screen, and refresh() copies the stored state into the view. A
 * tap ends in answer(), which hands the callback to a timer and goes back. There is a single set
 * of stored fields, so a new message replaces the one before it.
 */
#include "match/legacy/screens/message_box.h"

#include "engine/core/device.h"
#include "engine/core/timers.h"
#include "framework/resources/ui_package_loader.h"
#include "match/table.h"

namespace match {
using namespace engine;

messageBoxScript::messageBoxScript(Table& table, ui::Group& view) : MenuScreen(table, view, kShrinks) {
    // The lone OK button and the left button of a pair share one handler, so callback1 is what an
    // OK box runs.
    for (const char* cancel : {"BG/Buttons/OkBtn", "BG/Buttons/Btn1"}) onTap(cancel, [this] { messageBoxOnCancel(); });
    onTap("BG/Buttons/Btn2", [this] { messageBoxOnYes(); });
}

void messageBoxScript::refresh() {
    constexpr float kHeightAroundText = 370;
    // The enum value is the page number: OK shows page 0 and CANCEL_YES page 1.
    view().controller("type").setPage(int(messageType));
    at("BG/Buttons/Btn1/Text").setText(msgBtnsText[0]);
    at("BG/Buttons/Btn2/Text").setText(msgBtnsText[1]);
    at("BG/Message").setText(msgText);
    // Comes after setText() because the height is read from the message: a text 130 high makes a
    // frame of 500. The width stays as it was.
    at("BG").setSize({at("BG").size().x, at("BG/Message").size().y + kHeightAroundText});
}

void messageBoxScript::messageBoxOk(std::string msg, Action callback1) {
    messageBoxCancelYes(std::move(msg), std::move(callback1), {});
    // Set after the call, since messageBoxCancelYes() writes CANCEL_YES itself.
    messageType = MESSAGE_TYPE::OK;
}

void messageBoxScript::messageBoxCancelYes(std::string msg, Action callback1, Action callback2,
                                           std::array<std::string, 2> btnsText) {
    msgText = std::move(msg);
    msgConfirmCallback1 = std::move(callback1);
    msgConfirmCallback2 = std::move(callback2);
    msgBtnsText = std::move(btnsText);
    messageType = MESSAGE_TYPE::CANCEL_YES;
    table_.menu.switchScreen(kName);
}

void messageBoxScript::messageBoxOnCancel() { answer(msgConfirmCallback1); }
void messageBoxScript::messageBoxOnYes() { answer(msgConfirmCallback2); }

void messageBoxScript::answer(const Action& callback) {
    // The timer lets the callback run after the switch below, so a callback that opens another
    // screen has the last word. An empty callback, as the questions below pass for cancel, only
    // closes the box.
    if (callback) GameTimers::get().once(0, callback);
    table_.menu.switchToPrevScreen();
}

void messageBoxScript::askResetStats() {
    messageBoxCancelYes("ARE YOU SURE YOU WANT TO RESET THE STATS?", {},
                        {this, [this] { table_.stats.callbackResetStats(); }});
}

void messageBoxScript::askRestartGame() {
    messageBoxCancelYes("ARE YOU SURE YOU WANT TO RESTART THE GAME? GAME PROGRESS WILL BE LOST.", {},
                        {this, &messageBoxScript::callbackRestart});
}

void messageBoxScript::callbackRestart() { table_.setup.startNewGame(); }

void messageBoxScript::askQuitGame() {
    messageBoxCancelYes("ARE YOU SURE YOU WANT TO QUIT THE GAME?", {}, {this, &messageBoxScript::callbackQuit});
}

void messageBoxScript::callbackQuit() { table_.flow.quitToMainMenu(true); }

void messageBoxScript::askResetGame() {
    messageBoxCancelYes(
        "ALL YOUR PROGRESS AND SETTINGS WILL BE RESET. ARE YOU SURE YOU WANT TO DO THIS?\n(Requires Restart)", {},
        {this, [this] { table_.stats.callbackResetGame(); }});
}

void messageBoxScript::askCloseGame() {
    messageBoxCancelYes("ARE YOU SURE YOU WANT TO CLOSE THE GAME?", {}, {this, &messageBoxScript::callbackCloseGame});
}

void messageBoxScript::callbackCloseGame() {
    KV::ResManager::UnloadAll();
    UIPackageLoader::Dispose();
    Device::get().quitRequested = true;
}

}  // namespace match
