// The icon wall: the SDK's promoted icons on components of a screen. Each component shows one icon in its child
// "loader"; the bottom component has a list "list" of such cells.
#pragma once

#include <string>
#include <vector>

#include "framework/screen/base_sprite.h"

/// One a run, from its first use on. It builds no view: a screen lends it the components, and a click on one swaps in
/// an icon that is not shown.
class IconPushManager : public BaseSprite {
public:
    static IconPushManager& getInst();

    IconPushManager();

    /// Asks the SDK for its icons afresh and shows the components for that many. Any of them may be missing.
    void BindUI(engine::ui::Group* bottom, engine::ui::Group* icon1, engine::ui::Group* icon2);
    /// Gives each component that shows an icon that no other shows. One for which none is left stays hidden.
    void renderIcon(engine::ui::Group* bottom, engine::ui::Group* icon1, engine::ui::Group* icon2);
    void clickIcon(engine::ui::TouchEvent& event);

    int iconCount = 0;
    /// The addresses not yet shown.
    std::vector<std::string> iconList;
    /// Every address, in icon order.
    std::vector<std::string> oriList;

private:
    void fill(engine::ui::Group& component);
};
