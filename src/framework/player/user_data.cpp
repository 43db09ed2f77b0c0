#include "framework/player/user_data.h"

namespace KV::Scripts::module::Game {

void UserData::Init() {
    loadProfile();
    loadWallet();
    loadAchievements();
    loadLevels();
    loadCues();

    ResetStatusByDay();
    ensureAvatar();
    ensureLevels();
    SaveEquipData();

    EventManager& events = EventManager::GetInstance();
    events.AddEventListener(EventSet::AD_EQUIP_SEETIME, {this, &UserData::OnAdEquipSeetime});
    events.AddEventListener(EventSet::ADD_NEW_EQUIP, {this, &UserData::OnGetNewEquip});
}

}  // namespace KV::Scripts::module::Game
