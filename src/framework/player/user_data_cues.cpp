// UserData: owning, using, wearing out and repairing cues.
#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "engine/core/log.h"
#include "engine/io/prefs.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kCuesKey = "equipDatas";

std::string videosKey(int shopId) { return "watchAD_" + std::to_string(shopId); }

constexpr size_t kCueFields = 3;
constexpr size_t kInUseField = 2;

std::unique_ptr<EquipData> decodeSaved(const std::string& piece) {
    try {
        return EquipData::Decode(piece);
    } catch (const std::invalid_argument&) {
        Prefs::get().refuse(kCuesKey, "a list of cues");
    }
}

/// The id of a saved cue that the tables lack, which is no damage: the content in use may be older or newer than
/// the save. Nothing for a piece that names a cue of the tables, or that does not decode.
std::optional<int> cueThatTheTablesLack(const std::string& piece) {
    const auto fields = parseNumbers(piece);
    if (!fields || fields->size() < kCueFields || CSVLoader::GetCSV<EquipmentCSV>().find(fields->front()))
        return std::nullopt;
    return fields->front();
}

bool savedInUse(const std::string& piece) { return split(piece, '|').at(kInUseField) == "1"; }

}  // namespace

void UserData::loadCues() {
    const std::string text = Prefs::get().getString(kCuesKey);
    logError("equipDatas->{}", text);
    Equips.clear();
    keptCues_.clear();
    std::vector<int> lacked;
    bool keptInUse = false;
    for (const std::string& piece : text.empty() ? std::vector<std::string>() : split(text, ';')) {
        if (const auto id = cueThatTheTablesLack(piece)) {
            if (std::ranges::find(lacked, *id) != lacked.end()) continue;
            lacked.push_back(*id);
            keptCues_.push_back(piece);
            keptInUse = keptInUse || savedInUse(piece);
            continue;
        }
        std::unique_ptr<EquipData> cue = decodeSaved(piece);
        if (!cue || FindEquip(cue->ID)) {
            logError("错误装备数据 {}", piece);
            continue;
        }
        noteTheWearOf(*cue);
        if (cue->IsEquip) putInUse(*cue);
        Equips.push_back(std::move(cue));
    }

    if (!FindEquip(InitEquipId)) Equips.push_back(std::make_unique<EquipData>(InitEquipId));
    InitEquip = FindEquip(InitEquipId);
    // A cue in use that the tables lack, or that a set left broken, stays in use in the save, and the starter plays in
    // its place.
    brokenInUse_ = nullptr;
    if (CurEquip && CurEquip->Energy == EquipData::kBroken) {
        brokenInUse_ = CurEquip;
        CurEquip->IsEquip = false;
        CurEquip = nullptr;
    }
    standIn_ = !CurEquip && (keptInUse || brokenInUse_);
    if (!CurEquip) putInUse(*InitEquip);
    if (!lacked.empty()) keptNotes_.push_back(fmt::format("the cues {}", fmt::join(lacked, ", ")));

    // Read now, so that a damaged count stops the game at its start rather than in the shop.
    for (const ShopEquipCSV& offer : CSVLoader::GetCSV<ShopEquipCSV>()) GetItemWatchADNum(offer.ID);
}

void UserData::noteTheWearOf(const EquipData& cue) {
    const int saved = cue.savedEnergy();
    if (saved < EquipData::kNeverWears) {
        logWarning("The saved wear of the cue {} is {}, not a count of matches: it plays as broken", cue.ID, saved);
    } else if (cue.Config.energy > 0 && saved > cue.Config.energy) {
        keptNotes_.push_back(fmt::format("the wear {} of the cue {}, past the {} that {} gives it", saved, cue.ID,
                                         cue.Config.energy, EquipmentCSV::kFile));
    }
}

void UserData::SaveEquipData() const {
    std::vector<std::string> pieces;
    for (const auto& cue : Equips) {
        const bool inUse = standIn_ ? cue.get() == brokenInUse_.get() : cue->IsEquip;
        pieces.push_back(formatNumbers({cue->ID, cue->savedEnergy(), inUse}));
    }
    pieces.insert(pieces.end(), keptCues_.begin(), keptCues_.end());
    Prefs::get().setString(kCuesKey, join(pieces, ";"));
}

EquipData* UserData::FindEquip(int id) const {
    const auto owned = std::ranges::find(Equips, id, &EquipData::ID);
    return owned == Equips.end() ? nullptr : owned->get();
}

EquipData& UserData::GetEquipData(int id) const {
    if (EquipData* cue = FindEquip(id)) return *cue;
    throw std::out_of_range(fmt::format("the cue {} is not owned", id));
}

bool UserData::AddEquip(int id) {
    if (FindEquip(id)) return false;
    Equips.push_back(std::make_unique<EquipData>(id));
    SaveEquipData();
    SetAchivementData(AchievementId::kCuesAcquired, 1);
    EventManager::GetInstance().DispatchEvent(EventSet::ADD_NEW_EQUIP, id);
    return true;
}

void UserData::putInUse(EquipData& cue) {
    if (CurEquip) CurEquip->IsEquip = false;
    cue.IsEquip = true;
    CurEquip = &cue;
}

bool UserData::DressEquip(EquipData& cue) {
    if (cue.IsEquip) {
        logError("装备已穿戴");
        return false;
    }
    if (cue.Energy == EquipData::kBroken) {
        logError("穿戴能量不足");
        return false;
    }
    putInUse(cue);
    endTheStandIn();
    SaveEquipData();
    EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_EQUIPINFO);
    return true;
}

void UserData::endTheStandIn() {
    // The player's choice: a cue in use that the tables lack is in use no longer.
    brokenInUse_ = nullptr;
    if (std::exchange(standIn_, false)) {
        for (std::string& piece : keptCues_) {
            std::vector<std::string> fields = split(piece, '|');
            fields.at(kInUseField) = "0";
            piece = join(fields, "|");
        }
    }
}

void UserData::NeedDressBetter(EquipData& cue) {
    if (CurEquip->Config.score < cue.Config.score) DressEquip(cue);
}

void UserData::UseEquip() {
    EquipData& cue = *CurEquip;
    if (cue.Energy <= 0) return;
    // From the wear as saved when that lies past the most that the row in use allows, which it plays as.
    const int before = std::max(cue.savedEnergy(), cue.Energy);
    const auto worn =
        changedCount(fmt::format("the wear of the cue {}", cue.ID), before, -1, byPlay("a match"), before);
    if (!worn) return;
    cue.setEnergy(*worn);
    if (cue.Energy == EquipData::kBroken) putInUse(*InitEquip);
    SaveEquipData();
}

void UserData::RepairEquip(EquipData& cue) {
    if (cue.Energy == EquipData::kNeverWears || cue.Energy == cue.Config.energy) return logError("装备不需要修理");
    cue.setEnergy(cue.Config.energy);
    // The cue that the save held in use plays again.
    if (&cue == brokenInUse_.get()) {
        putInUse(cue);
        endTheStandIn();
    }
    SaveEquipData();
}

EquipData* UserData::FindGreatNeedRepair() const {
    EquipData* best = nullptr;
    for (const auto& cue : Equips) {
        if (cue->Energy == EquipData::kBroken && (!best || cue->Config.score > best->Config.score)) best = cue.get();
    }
    return best;
}

void UserData::CheckEquipBeforeEnterLevel(const Action& callback) {
    if (EquipData* broken = FindGreatNeedRepair()) return popups->openRepair(*broken, callback);
    callback();
}

int UserData::GetItemWatchADNum(int shopId) const {
    return savedCount(videosKey(shopId), Prefs::get().getInt(videosKey(shopId)));
}

void UserData::ModifyItemWatchADNum(int shopId, int value) {
    const int before = GetItemWatchADNum(shopId);
    const auto after = changedCount(videosKey(shopId), before, value, byPlay("a video"));
    if (after) Prefs::get().setInt(videosKey(shopId), *after);
}

void UserData::OnAdEquipSeetime(const EventData& shopId) {
    // The id is the text of an event, which any screen may send.
    const ShopEquipCSV* offer = CSVLoader::GetCSV<ShopEquipCSV>().find(std::get<std::string>(shopId));
    if (!offer)
        return logWarning("A video was watched for the offer \"{}\", which the shop does not have",
                          std::get<std::string>(shopId));
    ModifyItemWatchADNum(offer->ID, 1);
    if (GetItemWatchADNum(offer->ID) < offer->ADPrice) {
        EventManager::GetInstance().DispatchEvent(EventSet::REFRESH_EQUIPINFO);
    } else {
        AddEquip(offer->ID);
    }
}

void UserData::OnGetNewEquip(const EventData& cueId) {
    const int* id = std::get_if<int>(&cueId);
    if (!id) return logError("参数错误，请检查！！");
    popups->openNewCue(GetEquipData(*id));
}

}  // namespace KV::Scripts::module::Game
