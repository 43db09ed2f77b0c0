/*
 * Builds a message box on demand, eases it open and shut, and notes in the preferences that the
 * player went to rate. askToRate creates the view, update poses it and disposes of it once it has
 * closed, and both buttons close it by way of the easing's target.
 */
#include "match/legacy/rate_prompt.h"

#include "engine/core/clock.h"
#include "engine/core/device.h"
#include "engine/io/links.h"
#include "engine/io/prefs.h"
#include "engine/ui/package.h"
#include "framework/service_addresses.h"

namespace match {
using namespace engine;
namespace {

// The version is part of the key, so version 1.2 looks for "userRatedv1.2" and finds no answer
// given under 1.1.
std::string ratedKey() { return "userRatedv" + Device::get().applicationVersion; }
const std::string& storePage() { return ServiceAddresses::get().links.freeEdition; }

}  // namespace

void rateGameMsgScript::askToRate(int startupCounter) {
    constexpr int kFirstStartAsked = 3;
    if (startupCounter < kFirstStartAsked || Prefs::get().has(ratedKey()) || !Links::isOpenable(storePage())) return;
    // The flag is set only after the conditions above hold, so a call that fails them does not use
    // up the run's one question.
    if (std::exchange(asked_, true)) return;

    view_ = &parent_->add(ui::Packages::get().create("Canvas", "RateGameMsg"));
    view_->name = "RateGameMsg";
    view_->at("BG/Box/RateBtn").onClick.add({this, &rateGameMsgScript::callbackRateGame});
    view_->at("BG/Box/LaterBtn").onClick.add({this, &rateGameMsgScript::hideMessage});
    open_.target = 1;
    // Poses the new box at once, so that it does not wait at its package's own size for the next
    // update.
    update();
}

void rateGameMsgScript::callbackRateGame() {
    hideMessage();
    // The tap itself counts as the rating, whatever the player then does on the page.
    Prefs::get().setInt(ratedKey(), 1);
    Links::open(storePage());
}

void rateGameMsgScript::disableMessage() {
    if (view_) view_->dispose();
}

void rateGameMsgScript::update() {
    constexpr float kNearlyClosed = 0.05f;
    if (!view_) return;
    const float open = open_.advance(Clock::get().gameDelta());
    view_->at("BG").alpha = open;
    view_->at("BG/Box").scale = Vec2(open);
    view_->at("BG/Box").touchable = open_.target == 1;
    // The target is tested too because the box is just as small in its first moments of opening,
    // when it must not be disposed of.
    if (open_.target == 0 && open < kNearlyClosed) disableMessage();
}

}  // namespace match
