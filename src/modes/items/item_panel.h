// The display's item panel, its counters and the markers of the items in use.
#pragma once

#include <cstdint>

#include "engine/ui/group.h"
#include "match/main_script.h"

namespace KV::Scripts::module::Game {

class ItemPanel : public engine::Tracked {
public:
    ItemPanel(engine::ui::Group& view, mainScript& main);

private:
    void ResetItemNum();
    /// Of those that can be used in this match.
    std::int64_t GetAllItemNum() const;
    void OpenItem();
    void close();
    /// Power, spin and the long line last for the match.
    void useForMatch(int id);
    void UseDestroyBall();
    void reportUse() const;
    /// Balls can only be destroyed in levels.
    bool inLevel() const;

    engine::Handle<engine::ui::Group> view_;
    engine::Handle<mainScript> main_;
    /// On the item button, which the tutorial may have taken out of the view.
    engine::Handle<engine::ui::Widget> total_;
};

}  // namespace KV::Scripts::module::Game
