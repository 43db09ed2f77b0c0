// The display's item panel, its counters and the markers of the items in use.
#pragma once

#include <cstdint>

#include "engine/ui/group.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

class ItemPanel : public engine::Tracked {
public:
    ItemPanel(engine::ui::Group& view, mainScript& main);

    /// Power, spin and the long line last for the match; a ball can be destroyed again and again.
    void OnUsePower();
    void OnUseRoate();
    void OnUseLongLine();
    void UseDestroyBall();

private:
    void ResetItemNum();
    /// Of those that the type of match can use.
    static std::int64_t GetAllItemNum(int type);
    void OpenItem();
    void close();
    /// With none in stock, a purchase runs the handler again.
    void useForMatch(int id, void (ItemPanel::*handler)());
    void reportUse() const;
    /// Balls can only be destroyed in levels.
    bool inLevel() const;

    engine::Handle<engine::ui::Group> view_;
    engine::Handle<mainScript> main_;
    /// On the item button, which the tutorial may have taken out of the view.
    engine::Handle<engine::ui::Widget> total_;
};

}  // namespace KV::Scripts::module::Game
