#include "framework/player/equip_data.h"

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
    cue->Energy = (*fields)[1];
    cue->IsEquip = (*fields)[2] == 1;
    return cue;
}

}  // namespace KV::Scripts::module::Game
