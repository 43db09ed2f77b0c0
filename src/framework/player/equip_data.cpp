#include "framework/player/equip_data.h"

#include <fmt/core.h>

#include "framework/player/counts.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {

EquipData::EquipData(int id)
    : ID(id), Config(CSVLoader::GetCSV<EquipmentCSV>()[id]), Energy(Config.energy == 0 ? kNeverWears : Config.energy) {}

std::string EquipData::Encode() const { return formatNumbers({ID, Energy, IsEquip}); }

std::unique_ptr<EquipData> EquipData::Decode(std::string_view text) {
    constexpr size_t kFields = 3;
    if (engine::split(text, '|').size() < kFields) return nullptr;

    const auto fields = parseNumbers(text);
    if (!fields || !CSVLoader::GetCSV<EquipmentCSV>().find((*fields)[0]))
        throw std::invalid_argument(std::string(text));
    auto cue = std::make_unique<EquipData>((*fields)[0]);
    // Held to what its row says now, which an update may have changed since: a cue that wears and was saved as one
    // that never does comes back whole.
    const int saved = (*fields)[1];
    if (cue->Energy != kNeverWears) {
        cue->Energy = saved == kNeverWears
                          ? cue->Config.energy
                          : savedCount(fmt::format("wear of the cue {}", cue->ID), saved, cue->Config.energy);
    }
    cue->IsEquip = (*fields)[2] == 1;
    return cue;
}

}  // namespace KV::Scripts::module::Game
