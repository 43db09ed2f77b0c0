// Asks for a nickname. Whatever needed the name is not continued: the player repeats it.
#pragma once

#include "framework/screen/base_sprite.h"
#include "framework/tables/rows.h"
#include "framework/tables/table.h"

namespace KV::Scripts::module::Game {

class NameUI : public BaseSprite {
public:
    /// Sent once the new name is saved.
    static constexpr const char* kRenamed = "ReName";

    NameUI();

private:
    void OnUIComplete();
    void OnRandomName();
    void OnName();

    /// The names to draw from.
    Table<CSV::NameCSV> csvData;
};

}  // namespace KV::Scripts::module::Game
