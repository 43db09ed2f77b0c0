#include "framework/player/equip_data.h"

#include <algorithm>

#include "framework/tables/csv_loader.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {

EquipData::EquipData(int id) : ID(id), Config(CSVLoader::GetCSV<EquipmentCSV>()[id]), Energy(0), saved_(0) {
    setEnergy(Config.energy == 0 ? kNeverWears : Config.energy);
}

void EquipData::setEnergy(int saved) {
    saved_ = saved;
    // A row that says the cue never wears holds its wear where it was, for a row that says it wears again; one saved
    // as never wearing, by such a row, comes to a row that wears whole, as a new cue would.
    if (Config.energy == 0) {
        Energy = kNeverWears;
    } else {
        Energy = saved == kNeverWears ? Config.energy : std::clamp(saved, kBroken, Config.energy);
    }
}

std::string EquipData::Encode() const { return formatNumbers({ID, saved_, IsEquip}); }

std::unique_ptr<EquipData> EquipData::Decode(std::string_view text) {
    constexpr size_t kFields = 3;
    if (engine::split(text, '|').size() < kFields) return nullptr;

    const auto fields = parseNumbers(text);
    if (!fields || !CSVLoader::GetCSV<EquipmentCSV>().find((*fields)[0]))
        throw std::invalid_argument(std::string(text));
    auto cue = std::make_unique<EquipData>((*fields)[0]);
    cue->setEnergy((*fields)[1]);
    cue->IsEquip = (*fields)[2] == 1;
    return cue;
}

}  // namespace KV::Scripts::module::Game
