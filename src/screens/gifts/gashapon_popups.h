// The capsule machine's popups.
#pragma once

#include "engine/ui/holder.h"
#include "framework/screen/base_sprite.h"

namespace KV::Scripts::module::Game {

/// Puts a new instance of one of the machine's effects into a holder.
engine::Node& showCapsuleEffect(engine::ui::Holder& holder, const std::string& effect);

/// The capsule opens. There is a good wish in it, and nothing to keep.
class GashaponAwardUI : public BaseSprite {
public:
    GashaponAwardUI();

private:
    void OnUIComplete();
    void reveal();
};

/// A page to read, which a tap anywhere closes.
class GashaponPage : public BaseSprite {
protected:
    explicit GashaponPage(const std::string& component);
};

/// How the machine works.
class GashaponDescUI : public GashaponPage {
public:
    GashaponDescUI() : GashaponPage("GashaponDescUI") {}
};

/// The capsules that are in it.
class GashaponGuideUI : public GashaponPage {
public:
    GashaponGuideUI() : GashaponPage("GashaponGuideUI") {}
};

}  // namespace KV::Scripts::module::Game
