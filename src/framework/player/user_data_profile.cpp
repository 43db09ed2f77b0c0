// UserData: who the player is, the switches, the tutorial, and what each day renews.
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"
#include "framework/player/saved_lists.h"
#include "framework/player/sign_in_keys.h"
#include "framework/player/user_data.h"
#include "framework/tables/csv_loader.h"
#include "framework/time/game_tool.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr const char* kNicknameKey = "myName";
constexpr const char* kAvatarKey = "myHeadIcon";
constexpr const char* kMusicKey = "music";
constexpr const char* kSoundKey = "sound";
constexpr const char* kShakeKey = "shake";
constexpr const char* kGuideKey = "guideStatus";
constexpr const char* kBudgetHintKey = "firstLevelFull";
constexpr const char* kGiftsKey = "adGiftCount";
constexpr const char* kSignInDotKey = "signRedPoint";

/// A text that the screens show, which content of another time may have left in the save in any bytes: read with each
/// malformed sequence replaced, and kept as it was until the player changes it.
std::string shownText(const char* key) {
    std::string saved = Prefs::get().getString(key);
    if (isUtf8(saved)) return saved;
    logWarning("The saved \"{}\" is not UTF-8 text: its malformed bytes are shown as {}", key,
               withMalformedReplaced("\xFF"));
    return withMalformedReplaced(saved);
}

void store(const char* key, int& field, int value) {
    field = value;
    Prefs::get().setInt(key, value);
}

}  // namespace

void UserData::loadProfile() {
    const Prefs& prefs = Prefs::get();
    name = shownText("name");
    myName = shownText(kNicknameKey);
    myHeadIcon = prefs.getInt(kAvatarKey);
    music = prefs.getInt(kMusicKey);
    sound = prefs.getInt(kSoundKey);
    shake = prefs.getInt(kShakeKey);
    firstLevelFull = prefs.getInt(kBudgetHintKey);
    adGiftCount = savedCount(kGiftsKey, prefs.getInt(kGiftsKey, kGiftsADay), kGiftsADay);

    const auto& steps = CSVLoader::GetCSV<GuideCSV>();
    guideStatus = loadRows(kGuideKey, steps.empty() ? 0 : steps[steps.size()].TaskLine, "task lines of guide.csv");
}

void UserData::ensureAvatar() {
    if (myHeadIcon == 0) store(kAvatarKey, myHeadIcon, Random::get().between(1, kAvatars));
}

void UserData::SetMyName() const { Prefs::get().setString(kNicknameKey, myName); }

void UserData::SetMusic(int value) {
    logError("11111111");
    store(kMusicKey, music, value);
    logError("{}", value);
    EventManager::GetInstance().DispatchEvent(EventSet::SOUND_MUSIC, value == 1);
}

void UserData::SetSound(int value) {
    store(kSoundKey, sound, value);
    EventManager::GetInstance().DispatchEvent(EventSet::SOUND_EFFECT, value == 1);
}

void UserData::SetShake(int value) { store(kShakeKey, shake, value); }

void UserData::SetGuideStatus(int taskLineIndex) {
    guideStatus.at(taskLineIndex) = 1;
    saveRows(kGuideKey, guideStatus);
}

void UserData::SetFirstLevelFull() { store(kBudgetHintKey, firstLevelFull, 1); }

void UserData::ResetStatusByDay() {
    if (GameTool::IsSameDay()) return;

    Prefs& prefs = Prefs::get();
    store(kGiftsKey, adGiftCount, kGiftsADay);
    for (const SignInKeys& keys : {kFirstWeekKeys, kRepeatingWeekKeys}) {
        prefs.setInt(keys.claimedToday, 0);
        if (prefs.getInt(keys.weekComplete) == 1) prefs.setInt(keys.weekOver, 1);
    }
    // Before the listeners hear of it: one that failed would leave the day open to a second reset.
    GameTool::ConvertDateTimeToLong();
    EventManager::GetInstance().DispatchEvent(EventSet::NEXT_DAY);
}

void UserData::SetAdGiftCount() {
    if (const auto after = changedCount(kGiftsKey, adGiftCount, -1, byPlay("a video gift")))
        store(kGiftsKey, adGiftCount, *after);
}

bool UserData::GetSignStatus() const { return Prefs::get().getInt(kSignInDotKey, 1) == 1; }
void UserData::SetSignStatus(int value) { Prefs::get().setInt(kSignInDotKey, value); }

}  // namespace KV::Scripts::module::Game
