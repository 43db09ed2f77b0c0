// The hint about a level's budget, which a player sees once.
#pragma once

#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

class GuideSpUI2 : public BaseSprite {
public:
    GuideSpUI2() { createUIAsync("GuideUI", "GuideSp2", {this, &GuideSpUI2::OnUIComplete}); }

private:
    void OnUIComplete() {
        for (const char* way : {"bg", "n8"}) mainView->at(way).onClick.add({this, &GuideSpUI2::dispose});
    }
};

}  // namespace KV::Scripts::module::Game
