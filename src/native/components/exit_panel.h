// The game's own quit confirmation, for an SDK that offers no exit dialog (Zr::PayManager::ShowExitPanel).
#pragma once

#include "engine/ui/group.h"

/// Whoever owns the canvas owns it. It answers the two buttons of the canvas object "ExitPanel": "BG/SureBtn" and
/// "BG/CancelBtn".
class ExitPanel : public engine::Tracked {
public:
    explicit ExitPanel(engine::ui::Group& panel);

    /// Quits the game.
    void SureClick();
    void CancleClick();

private:
    engine::Handle<engine::ui::Group> panel_;
};
