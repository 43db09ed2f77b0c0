// The rows of the tables in content/tables. Each field is the column of the same name, and a file must have them all.
// Columns named `rewards` hold reward texts (rewards.h).
#pragma once

#include <string>

struct CsvLine;

namespace KV::Scripts::module::CSV {

/// A chapter of the level map, keyed from 1.
struct ChapterCSV {
    static constexpr const char* kFile = "chapter.csv";

    int ID = 0;
    std::string chapterName;
    /// How many levels it has: a multiple of the ten that a map page shows.
    int chapterNumber = 0;

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
};

/// An item or cue in the shop, under its own id. It costs videos if it names any, else diamonds, else gold.
struct ShopEquipCSV {
    static constexpr const char* kFile = "shopEquipment.csv";

    int ID = 0;
    std::string note;
    /// The shop's list: 1 items, 2 and 3 cues.
    int type = 0;
    int coinPrice = 0;
    int diamondPrice = 0;
    int ADPrice = 0;

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
};

/// A cue.
struct EquipmentCSV {
    static constexpr const char* kFile = "equipment.csv";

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

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
};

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

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
};

/// A day of a new player's first week, keyed 101 to 107, with the columns of the week that repeats.
struct DisposableSignCSV {
    static constexpr const char* kFile = "disposableSign.csv";

    int ID = 0;
    std::string name;
    std::string rewards;
    bool showNums = false;

    void read(const CsvLine& line);
};

/// A nickname, keyed from 1. The last two are never drawn.
struct NameCSV {
    static constexpr const char* kFile = "name.csv";

    int ID = 0;
    std::string name;

    void read(const CsvLine& line);
};

/// A single setting, found by its id or by its `type`.
struct GlobalCSV {
    static constexpr const char* kFile = "global.csv";

    int ID = 0;
    std::string type;
    int value = 0;
    std::string remarks;

    void read(const CsvLine& line);
};

/// A prize of the video gift, keyed from 1.
struct RandomRewardCSV {
    static constexpr const char* kFile = "randomReward.csv";

    int ID = 0;
    std::string remarks;
    std::string rewards;
    /// Its chance in percent.
    int weight = 0;
    /// Not 0: its cell is highlighted.
    int frame = 0;

    void read(const CsvLine& line);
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

    void read(const CsvLine& line);
};
