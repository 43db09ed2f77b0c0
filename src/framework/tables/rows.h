// The rows of the tables in content/tables. Each field is the column of the same name, and a file must have them all.
// Columns named `rewards` hold reward texts (rewards.h). What each column may hold is in its table's declaration,
// `rules()`, in rows.cpp: the only way in which a row is read.
#pragma once

#include <cstdint>
#include <string>

#include "framework/tables/table_rules.h"

namespace KV::Scripts::module::CSV {

/// A chapter of the level map, keyed from 1.
struct ChapterCSV {
    static constexpr const char* kFile = "chapter.csv";

    int ID = 0;
    std::string chapterName;
    /// How many levels it has: a multiple of the ten that a map page shows.
    int chapterNumber = 0;

    static const TableRules<ChapterCSV>& rules();
};

/// Anything that can be granted: the currencies, the items and every cue. The id also names its picture in "Icon".
struct ItemCSV {
    static constexpr const char* kFile = "item.csv";
    static constexpr int kCueType = 3;

    int ID = 0;
    std::string name;
    /// 1 gold, 2 diamonds, kCueType a cue, anything else a counted item.
    int type = 0;
    /// In gold, when bought at a level's entry or during a match.
    int price = 0;
    std::string resources;
    /// A backslash and an n stand for a line break.
    std::string describe;

    static const TableRules<ItemCSV>& rules();
};

/// An offer of gold, keyed from 1.
struct ShopCoinCSV {
    static constexpr const char* kFile = "shopCoin.csv";

    int ID = 0;
    int coins = 0;
    /// The percentage on its badge, or 0 for no badge.
    int discount = 0;
    /// In diamonds.
    int price = 0;

    static const TableRules<ShopCoinCSV>& rules();
};

/// An offer of diamonds, keyed from 1. The id is also the store's pay id.
struct ShopDiamondCSV {
    static constexpr const char* kFile = "shopDiamond.csv";

    int ID = 0;
    int diamonds = 0;
    /// The percentage on its badge, or 0 for no badge.
    int discount = 0;
    /// In money.
    int price = 0;

    static const TableRules<ShopDiamondCSV>& rules();
};

/// An item or cue in the shop, under its own id. It costs videos if it names any, else diamonds, else gold.
struct ShopEquipCSV {
    static constexpr const char* kFile = "shopEquipment.csv";
    /// The shelves that `type` names.
    static constexpr int kItemShelf = 1, kPermanentCueShelf = 2, kWearingCueShelf = 3;

    int ID = 0;
    std::string note;
    /// The shop's list: 1 items, 2 and 3 cues.
    int type = 0;
    int coinPrice = 0;
    int diamondPrice = 0;
    int ADPrice = 0;

    static const TableRules<ShopEquipCSV>& rules();
};

/// A rung of the computer opponent's ladder, keyed from 1.
struct PVPAICSV {
    static constexpr const char* kFile = "PVPAI.csv";

    int ID = 0;
    /// The wins in a row that lead to the next rung.
    int win = 0;
    /// The aiming error in degrees.
    float deviation = 0;
    /// The chance, from 0 to 1, that a shot has that error.
    float probability = 0;
    /// The cues that the opponent may bring: ids joined by "|".
    std::string pole;

    static const TableRules<PVPAICSV>& rules();
};

/// A cue.
struct EquipmentCSV {
    static constexpr const char* kFile = "equipment.csv";
    /// The cue that every player has.
    static constexpr int kStarter = 10001;

    int ID = 0;
    std::string name;
    int type = 0;
    std::string note;
    /// Its grade, from 1.
    int score = 0;
    /// 100 is no bonus.
    int initialPower = 0;
    int initialRotate = 0;
    /// 30 is no bonus.
    int initialLine = 0;
    /// Extra seconds in timed levels.
    int initialTime = 0;
    /// The matches that it lasts, or 0 if it never wears.
    int energy = 0;
    /// In gold.
    int repair = 0;
    /// The name of its model.
    std::string resources;

    static const TableRules<EquipmentCSV>& rules();
};

/// A band of a gold level's payout, keyed from 1: scores from `down` to just under `up` pay `coin`, and `growRatio`
/// percent more for every `grow` points above `down`.
struct CoinLevelCSV {
    static constexpr const char* kFile = "coinLevel.csv";

    int ID = 0;
    int up = 0;
    int down = 0;
    int coin = 0;
    int grow = 0;
    int growRatio = 0;

    static const TableRules<CoinLevelCSV>& rules();
};

/// The gold that the band pays for a score of so many steps, which must lie within it.
std::int64_t payoutAt(const CoinLevelCSV& band, std::int64_t steps);

/// An achievement, keyed from kFirstId. Star n takes a count of `value`n and brings `integral`n points.
struct AchievementCSV {
    static constexpr const char* kFile = "achievement.csv";
    static constexpr int kFirstId = 1001;

    int ID = 0;
    std::string name;
    int type = 0;
    int value1 = 0;
    int integral1 = 0;
    int value2 = 0;
    int integral2 = 0;
    int value3 = 0;
    int integral3 = 0;
    /// "{0}" stands for the count to reach.
    std::string describe;
    /// Followed by the star's number, a picture in "Icon".
    std::string icon;
    /// Not 0: a new star is announced by the next result screen instead of at once.
    int isFinishLevel = 0;

    static const TableRules<AchievementCSV>& rules();
};

/// A title, keyed from kFirstId.
struct DesignationCSV {
    static constexpr const char* kFile = "designation.csv";
    static constexpr int kFirstId = 2001;

    int ID = 0;
    std::string name;
    /// The achievement points that complete it, beyond those of the titles before it.
    int integral = 0;
    std::string rewards;

    static const TableRules<DesignationCSV>& rules();
};

/// A step of the tutorial, keyed from 1. The steps of one task line follow each other.
struct GuideCSV {
    static constexpr const char* kFile = "guide.csv";

    int ID = 0;
    int TaskLine = 0;
    /// 1: the host speaks, with a continue button. Otherwise a bubble shows.
    int IsRoleImg = 0;
    std::string Msg;
    /// "anchor|flip|x|y".
    std::string TxtPos;
    /// "anchor|x|y", or "0|0" for no hand.
    std::string HandsPos;
    /// The level, from 1, at whose start the line begins.
    int Level = 0;
    /// "kind|value": the action that completes the step.
    std::string Type;
    std::string TypeDesc;
    /// 1: the next step follows at once.
    int IsAuto = 0;
    /// In seconds.
    int DelayTime = 0;
    /// 1: the step points at a ball.
    int ClickDesktop = 0;

    static const TableRules<GuideCSV>& rules();
};

/// A day of the week that repeats, keyed 101 to 107; the seventh is the big reward.
struct CirculateSignCSV {
    static constexpr const char* kFile = "circulateSign.csv";

    int ID = 0;
    std::string name;
    /// One reward pair.
    std::string rewards;
    /// Whether the count is written on the reward's picture.
    bool showNums = false;

    static const TableRules<CirculateSignCSV>& rules();
};

/// A day of a new player's first week, keyed 101 to 107, with the columns of the week that repeats.
struct DisposableSignCSV {
    static constexpr const char* kFile = "disposableSign.csv";

    int ID = 0;
    std::string name;
    std::string rewards;
    bool showNums = false;

    static const TableRules<DisposableSignCSV>& rules();
};

/// A nickname, keyed from 1. The last two are never drawn.
struct NameCSV {
    static constexpr const char* kFile = "name.csv";
    /// The last rows, which a draw never gives.
    static constexpr int kNeverDrawn = 2;

    int ID = 0;
    std::string name;

    static const TableRules<NameCSV>& rules();
};

/// A single setting, found by its id or by its `type`.
struct GlobalCSV {
    static constexpr const char* kFile = "global.csv";
    /// The rows that the game reads: the gold for a won match against the computer, and the guide line that the
    /// video before a match lends; and the type of the row with the gold that a sign-in's video adds.
    static constexpr int kVersusWinGold = 1, kVideoGuideLine = 2;
    static constexpr const char* kSignInVideoGold = "SignADM";

    int ID = 0;
    std::string type;
    int value = 0;
    std::string remarks;

    static const TableRules<GlobalCSV>& rules();
};

/// A prize of the video gift, keyed from 1.
struct RandomRewardCSV {
    static constexpr const char* kFile = "randomReward.csv";
    /// What the weights add up to: a draw is a number from 1 to that.
    static constexpr int kPercentInAll = 100;

    int ID = 0;
    std::string remarks;
    std::string rewards;
    /// Its chance in percent.
    int weight = 0;
    /// Not 0: its cell is highlighted.
    int frame = 0;

    static const TableRules<RandomRewardCSV>& rules();
};

}  // namespace KV::Scripts::module::CSV

/// A level list's entry as a spreadsheet row, for level editors. The game loads no such table.
struct LevelEditorCSV {
    int ID = 0;
    std::string levelID;
    int levelType = 0;
    int step = 0;
    int time = 0;
    int aimingNumber = 0;
    int aimingInterval = 0;
    std::string normalOutput;
    std::string additionalOutput;
};
