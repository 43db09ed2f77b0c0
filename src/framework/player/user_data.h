// Everything that the player has earned and chosen.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "framework/event_manager.h"
#include "framework/player/counts.h"
#include "framework/player/equip_data.h"
#include "framework/player/player_popups.h"
#include "framework/tables/rewards.h"

namespace KV::Scripts::module::Game {

/// A level by its chapter and its place in the chapter, both from 0.
struct LevelPlace {
    int chapter = 0;
    int inChapter = 0;

    bool operator==(const LevelPlace&) const = default;
    /// Its place over all chapters of the chapter table in use, as the level list orders the levels.
    int index() const;
};

/// The rows of the achievement table, by what they count.
struct AchievementId {
    static constexpr int kCuesAcquired = 1001;
    static constexpr int kGoldEarned = 1002;
    static constexpr int kItemsUsed = 1003;
    static constexpr int kSignIns = 1004;
    static constexpr int kLevelsUnlocked = 1005;
    static constexpr int kStars = 1006;
    static constexpr int kWinStreak = 1007;
    static constexpr int kCombos = 1008;
    static constexpr int kVersusMatches = 1009;
    static constexpr int kVersusWins = 1010;
    static constexpr int kBallsPotted = 1011;
    static constexpr int kOneVisitMatches = 1012;
};

/// Read the fields freely, but change them through the operations: each writes its change to the preference store,
/// where all of a frame's changes land together. Every count changes through changedCount, whatever the content asks:
/// it stays a whole number from 0 to its cap, and a reward never takes anything away.
class UserData : public engine::Service<UserData>, public engine::Tracked {
public:
    static UserData& GetInstance() { return get(); }

    /// Loads the record, once the tables are loaded. A saved value that does not parse is a FatalError, raised before
    /// anything is written.
    void Init();

    std::unique_ptr<PlayerPopups> popups = std::make_unique<PlayerPopups>();

    // Wallet and items. Whoever spends checks the balance first.

    int gold = 0;
    int diamond = 0;
    /// The counted items, in the order in which they were first received.
    std::vector<Reward> Items;

    /// False, with a warning that names the cause, when the change would break the save: nothing changes then.
    bool AddGold(const Amount& value, const Cause& cause);
    bool AddDiamond(const Amount& value, const Cause& cause);
    std::string GetGoldStr() const;
    std::string GetDiamondStr() const;
    int GetItemNum(int id) const;
    /// Grants or takes anything in the item table: a currency, a counted item or, whatever the value, a cue.
    bool AddItemNum(int id, const Amount& value, const Cause& cause);

    /// One side of an exchange: an amount of anything in the item table, and what asks for it.
    struct Change {
        int id;
        Amount amount;
        Cause cause;
    };
    /// All of the changes or none, such as a price and what it buys, or all that a list of rewards gives: each is
    /// checked, after those before it, before any is made. False, with the warning of the one refused, when any would
    /// be.
    bool Exchange(const std::vector<Change>& changes);
    /// Whether Exchange would make the changes, which it leaves unmade.
    bool Allows(const std::vector<Change>& changes) const;
    /// What a list of rewards gives, for an exchange.
    static std::vector<Change> changesOf(const std::vector<Reward>& rewards, const Cause& cause);

    // Levels, and the computer opponent's ladder

    /// The level to play next, from 0 over all chapters: nextLevel() when AddLevel last ran.
    int level = 0;
    /// By chapter, the stars of each unlocked level's last win; 0 until it is won. This is the save read against the
    /// chapters in use: every level after a won one is open, to its chapter's end, and a chapter whose levels are all
    /// won opens the next.
    std::vector<std::vector<int>> LevelData;
    /// The rung, from 1, and the wins in a row on it.
    int AILevel = 1;
    int AIWinCount = 0;

    /// Stores a win, and opens what it opens.
    void SetLevelData(int chapter, int levelInChapter, int stars);
    /// Brings `level` up to the level to play next.
    void AddLevel();
    /// The first open level not yet won or, when every open level is won, the last of the furthest chapter.
    LevelPlace nextLevel() const;
    void SaveLevelData() const;
    void SetPVPWinCount();
    void SetPVPLostCount();

    // Cues

    static constexpr int InitEquipId = CSV::EquipmentCSV::kStarter;
    /// The most stars that a level's win or an achievement brings.
    static constexpr int kMostStars = 3;
    /// In the order in which they were acquired.
    std::vector<std::unique_ptr<EquipData>> Equips;
    engine::Handle<EquipData> CurEquip;
    /// The starter: always owned, and it takes over when the cue in use breaks.
    engine::Handle<EquipData> InitEquip;

    /// Null unless the cue is owned.
    EquipData* FindEquip(int id) const;
    /// The cue must be owned.
    EquipData& GetEquipData(int id) const;
    /// False when it is owned already.
    bool AddEquip(int id);
    /// False when it is in use already, or broken.
    bool DressEquip(EquipData& cue);
    /// Takes the cue up if its grade is higher than that of the one in use.
    void NeedDressBetter(EquipData& cue);
    /// One match of wear on the cue in use.
    void UseEquip();
    void RepairEquip(EquipData& cue);
    /// The best broken cue, or null.
    EquipData* FindGreatNeedRepair() const;
    /// The gate before every match: offers to repair a broken cue, then runs the callback.
    void CheckEquipBeforeEnterLevel(const engine::Action& callback);
    /// The model name of the cue in use.
    const std::string& GetCurrentRod() const { return CurEquip->Config.resources; }
    /// The videos watched towards a cue that is priced in videos.
    int GetItemWatchADNum(int shopId) const;
    void ModifyItemWatchADNum(int shopId, int value);
    void OnAdEquipSeetime(const EventData& shopId);
    void OnGetNewEquip(const EventData& cueId);
    void SaveEquipData() const;

    // Achievements and titles

    /// The counters and their stars, by id - AchievementCSV::kFirstId.
    std::vector<int> achievementList;
    std::vector<int> achievementStarList;
    /// By title, 1 once its reward is claimed.
    std::vector<int> achievementAwardList;
    int achievementPoint = 0;
    /// The last title, from 0, that the points complete.
    int achievementLevel = 1;
    /// How many titles have been claimed.
    int myAchiveLevel = 0;
    /// Wins in a row against the computer.
    int comboWin = 0;

    /// Adds `num` to a counter or, when `totalNum` is not 0, sets it to that.
    void SetAchivementData(int id, int num, int totalNum = 0);
    void SaveAchivementData() const;
    /// Brings an achievement's stars and the points up to date, and announces a new star.
    void SaveAchievementStarList(int id);
    void SetAchivementAwardData(int titleIndex);
    void SetMyLevel();
    void SetComboWin(bool reset);

    // Profile, tutorial and the day

    static constexpr int kAvatars = 10;
    static constexpr int kGiftsADay = 5;

    std::string name;
    /// The nickname: set it, then call SetMyName.
    std::string myName;
    /// From 1 to kAvatars.
    int myHeadIcon = 0;
    /// 1 is muted.
    int music = 1;
    int sound = 1;
    /// 1 is on.
    int shake = 1;
    /// By task line, 1 once it is done.
    std::vector<int> guideStatus;
    /// 1 once the hint about a level's budget has been shown.
    int firstLevelFull = 0;
    /// The video gifts left today.
    int adGiftCount = 0;

    void SetMyName() const;
    void SetMusic(int value);
    void SetSound(int value);
    void SetShake(int value);
    void SetGuideStatus(int taskLineIndex);
    void SetFirstLevelFull();
    /// If a new day has begun, refills the gifts and opens the next sign-in.
    void ResetStatusByDay();
    /// Uses up one gift.
    void SetAdGiftCount();
    /// Whether the sign-in red dot shows.
    bool GetSignStatus() const;
    void SetSignStatus(int value);

private:
    // What the save holds that the content in use lacks, such as a cue of an update that was set aside, is kept as it
    // was saved, for content that has it again, and is left out of play. Init warns of it once.

    /// The cues, as their saved texts.
    std::vector<std::string> keptCues_;
    /// Whether the starter is in use in play for one of them, or for brokenInUse_, which the save keeps in use.
    bool standIn_ = false;
    /// A cue saved in use that plays as broken, as a set that said it never wears may leave it.
    engine::Handle<EquipData> brokenInUse_;
    /// The stars by chapter as the save holds them, which only a win changes: LevelData is read from them. Levels and
    /// chapters past those of the chapter table stay here, and so do stars that play reads as the nearest of 0 to 3.
    std::vector<std::vector<int>> savedLevels_;
    /// By key, the entries of a list past the rows of its table.
    std::map<std::string, std::vector<int>> keptEntries_;
    /// The rung as saved, which AILevel reads as the nearest of the ladder's, and which play moves on from.
    int savedRung_ = 1;
    /// What the warning names.
    std::vector<std::string> keptNotes_;

    void warnOfWhatIsKept();
    /// A list with an entry for each of `rows` things, such as "achievements of achievement.csv", and those past them
    /// kept.
    std::vector<int> loadRows(const std::string& key, int rows, const std::string& ofWhat);
    void saveRows(const std::string& key, const std::vector<int>& entries) const;

    /// What AddItemNum changes for an id, and the name that its warnings give it.
    int countOf(int id) const;
    static std::string countName(int id);

    // These only read.
    void loadWallet();
    void loadLevels();
    void loadCues();
    void loadAchievements();
    void loadProfile();

    /// What the saved stars hold that the chapters in use leave out, for the warning of Init.
    void noteWhatTheChaptersLeaveOut();
    void readLevels();
    /// Saves the levels that the reading opened, as not won yet.
    void keepWhatIsOpen();
    /// Saves the first level's record for a new player.
    void ensureLevels() const;
    void saveLadder() const;
    void putInUse(EquipData& cue);
    void noteTheWearOf(const EquipData& cue);
    void endTheStandIn();
    void countAchievementPoints();
    void evaluateStars(int id, bool counterFell);
    void findAchievementLevel();
    void ensureAvatar();
};

}  // namespace KV::Scripts::module::Game
