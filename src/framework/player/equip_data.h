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
    /// The matches that it has left in play, or kNeverWears: the saved wear read against its row.
    int Energy;
    bool IsEquip = false;

    /// The wear as the save holds it, which a set that changes the cue's row leaves as it is.
    int savedEnergy() const { return saved_; }
    /// Saves this wear, which Energy then reads.
    void setEnergy(int saved);

    /// Negative when this sorts first: the cue in use comes before the others, which are all equal.
    int CompareTo(const EquipData& other) const { return int(other.IsEquip) - int(IsEquip); }

    /// "id|energy|in use", such as "10001|-1|1", with the energy as saved.
    std::string Encode() const;
    /// Null for a text with too few fields. Throws std::invalid_argument when the numbers make no cue of the tables.
    static std::unique_ptr<EquipData> Decode(std::string_view text);

private:
    int saved_;
};

}  // namespace KV::Scripts::module::Game
