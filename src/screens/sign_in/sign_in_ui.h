// What the two sign-in panels share: the first six days, the claim and its video.
#pragma once

#include "engine/ui/button.h"
#include "framework/screen/base_sprite.h"
#include "screens/sign_in/sign_in_vo.h"

namespace KV::Scripts::module::Game {

class SignInUI : public BaseSprite {
protected:
    /// For the derived constructor, whose `state` it is.
    void open(const std::string& component, SignInVo& state);
    /// Shows the seventh day: at the start, and again after a claim.
    virtual void showBigReward() = 0;
    /// Fills a cell's child "icon" with a day's reward.
    static void showReward(engine::ui::Group& cell, const SignInVo::Day& day, const std::string& picture);

private:
    void OnUIComplete();
    void Refresh();
    void showDay(int index, engine::ui::Group& cell);
    void highlightToday();
    void OnToggle();
    void OnClose();

    engine::Handle<SignInVo> week;
    /// Claims today's reward; enabled only while there is one.
    engine::Handle<engine::ui::Widget> receiveBtn;
    /// The switch for the video with the claim.
    engine::Handle<engine::ui::Button> autoOpenADBtn;
    /// Whether a claim also plays the video that pays extra gold.
    bool isOpenAD = true;
    /// Today's cell, while it can be claimed.
    engine::Handle<engine::ui::Group> curReward;
};

}  // namespace KV::Scripts::module::Game
