// A cue that the player owns. UserData owns these; a screen keeps one in an engine::Handle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "framework/tables/rows.h"

namespace KV::Scripts::module::Game {

class EquipData : public engine::Tracked {
public:
    static constexpr int kNeverWears = -1;
    static constexpr int kBroken = 0;

    /// A new cue, not in use.
    explicit EquipData(int id);

    const int ID;
    const CSV::EquipmentCSV Config;
    /// The matches that it has left, or kNeverWears.
    int Energy;
    bool IsEquip = false;

    /// Negative when this sorts first: the cue in use comes before the others, which are all equal.
    int CompareTo(const EquipData& other) const { return int(other.IsEquip) - int(IsEquip); }

    /// "id|energy|in use", such as "10001|-1|1".
    std::string Encode() const;
    /// Null for a text with too few fields. Throws std::invalid_argument when the numbers make no cue of the tables.
    /// The wear is held to what the cue's row allows.
    static std::unique_ptr<EquipData> Decode(std::string_view text);
};

}  // namespace KV::Scripts::module::Game
