// Offers to take a bad stroke back in return for a video. The table waits for the answer.
#pragma once

#include "match/main_script.h"
#include "match/seams.h"

namespace KV::Scripts::module::Game {

class BackStepUI : public BaseSprite {
public:
    explicit BackStepUI(mainScript& table);

    /// For the opener to set.
    match::BackStepCallback callBack;
    bool isResetMyPos = true;

private:
    void OnUIComplete();
    void OnSureBtnClick();
    void OnCancelBtnClick();
    void accept();

    engine::Handle<mainScript> main;
};

}  // namespace KV::Scripts::module::Game
