// The declarations of the tables: every column with its rule, the rows that the game reads, and the rows of other
// tables that each one names.
#include "framework/tables/rows.h"

#include <fmt/core.h>

#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "framework/tables/table.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::CSV {
namespace {

using namespace rules;
using Limits = TableLimits;

// Each rule says why it refuses what it refuses. A value to which the game gives a meaning passes and plays as that
// meaning, a sign, a zero or any number among them; a rule refuses only what would stop the game, break the save or
// pass a cap that keeps the save and the memory safe, and what has no meaning at all.

/// Levels over all chapters, as a level's number may be.
constexpr int kMostLevels = 9'999;
/// The map shows whole pages of levels only.
constexpr int kLevelsOnPage = 10;
/// Achievement points of one star, and those that a title needs.
constexpr int kMostPoints = 10'000;
constexpr int kMostTitlePoints = 1'000'000;
/// A gold level's score is counted in steps of a hundred points.
constexpr int kMostScoreSteps = 10'000'000;
constexpr int kMostPercent = 10'000;
/// The power and guide ratings of a cue, and the seconds that it adds, which the table and a timed level play within.
constexpr int kMostRating = 1'000;
constexpr int kMostSeconds = 3'600;
/// The grades that a cue's stars can show.
constexpr int kMostGrade = 99;
/// The rungs of the ladder and the steps of the tutorial, which the game holds in memory.
constexpr int kMostRungs = 999;
constexpr int kMostSteps = 999;
/// An aim error turns either way by up to a full turn, past which the same angles come round again.
constexpr float kMostDegrees = 360;
constexpr int kSignInWeek = 7;
constexpr int kFirstDay = 101;
/// What a count of the save may reach, such as a cue's wear or the wins on a rung.
constexpr int kMostCounted = kMostOfACount;
constexpr int kLeastWhole = std::numeric_limits<int>::min(), kMostWhole = std::numeric_limits<int>::max();

/// A column to which every whole number means something: a kind beside the few named ones, a flag of "not 0", a price
/// that below 1 is no price, or a column that the game does not read.
template <class Row>
Column<Row> anyWhole(const char* name, int Row::*field) {
    return whole(name, field, kLeastWhole, kMostWhole);
}

bool isCue(const ItemCSV& item) { return item.type == ItemCSV::kCueType; }
bool sellsACue(const ShopEquipCSV& offer) { return offer.type != ShopEquipCSV::kItemShelf; }

}  // namespace

const TableRules<ChapterCSV>& ChapterCSV::rules() {
    using Row = ChapterCSV;
    // The map shows a chapter in whole pages of ten: a level past the last whole page could never be played, and a
    // chapter of none never won, so that the next would never open.
    static const TableRules<Row> kRules{.rows = {.numberedFrom = 1, .least = 1, .most = Limits::kMostCells},
                                        .columns = {key(COLUMN(ID)), text(COLUMN(chapterName), Limits::kLongestText),
                                                    whole(COLUMN(chapterNumber), kLevelsOnPage, kMostLevels)},
                                        .eachRow = [](const Row& row, const CsvLine& line) {
                                            if (row.chapterNumber % kLevelsOnPage != 0)
                                                line.fail("chapterNumber",
                                                          fmt::format("must be a multiple of {}", kLevelsOnPage));
                                        }};
    return kRules;
}

const TableRules<ItemCSV>& ItemCSV::rules() {
    using Row = ItemCSV;
    static const TableRules<Row> kRules{
        .rows = {.needed = {Game::ItemId::kGold, Game::ItemId::kDiamond, Game::ItemId::kGoldenCue, Game::ItemId::kGlove,
                            Game::ItemId::kPower, Game::ItemId::kSpin, Game::ItemId::kLongLine,
                            Game::ItemId::kDestroyBall}},
        // Any type but the three named ones is a counted item. A price below 0 would give gold.
        .columns = {key(COLUMN(ID)).naming<EquipmentCSV>(isCue), text(COLUMN(name), Limits::kLongestName),
                    anyWhole(COLUMN(type)), whole(COLUMN(price), 0, Limits::kMostPrice),
                    text(COLUMN(resources), Limits::kLongestText), text(COLUMN(describe), Limits::kLongestText)}};
    return kRules;
}

/// A page of the mall: offers of what `granted` gives, each a cell of its list. Made once for each table.
template <class Row>
static const TableRules<Row>& mallPage(Column<Row> granted) {
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = 1, .most = Limits::kMostCells},
        // A discount of 0 or less shows no badge. A price below 0 would give what it is to take.
        .columns = {key(COLUMN(ID)), std::move(granted), anyWhole(COLUMN(discount)),
                    whole(COLUMN(price), 0, Limits::kMostPrice)}};
    return kRules;
}

const TableRules<ShopCoinCSV>& ShopCoinCSV::rules() {
    using Row = ShopCoinCSV;
    // An offer of none would take diamonds for nothing.
    return mallPage<Row>(whole(COLUMN(coins), 1, Limits::kMostGranted));
}

const TableRules<ShopDiamondCSV>& ShopDiamondCSV::rules() {
    using Row = ShopDiamondCSV;
    // An offer of none would take money for nothing.
    return mallPage<Row>(whole(COLUMN(diamonds), 1, Limits::kMostGranted));
}

const TableRules<ShopEquipCSV>& ShopEquipCSV::rules() {
    using Row = ShopEquipCSV;
    static const TableRules<Row> kRules{
        // Only the three shelves exist. A diamond or video price below 1 is no price, and the gold price, which
        // below 0 would give gold, is paid instead.
        .columns = {key(COLUMN(ID)).naming<ItemCSV>().naming<EquipmentCSV>(sellsACue),
                    text(COLUMN(note), Limits::kLongestText), whole(COLUMN(type), kItemShelf, kWearingCueShelf),
                    whole(COLUMN(coinPrice), 0, Limits::kMostPrice),
                    whole(COLUMN(diamondPrice), kLeastWhole, Limits::kMostPrice),
                    whole(COLUMN(ADPrice), kLeastWhole, Limits::kMostPrice)},
        .together = [](const Table<Row>& offers) {
            std::map<int, int> onShelf;
            for (const Row& offer : offers) {
                if (++onShelf[offer.type] > Limits::kMostCells)
                    offers.refuse(offer, "type",
                                  fmt::format("puts more than {} offers on a shelf", Limits::kMostCells));
            }
        }};
    return kRules;
}

const TableRules<PVPAICSV>& PVPAICSV::rules() {
    using Row = PVPAICSV;
    static const TableRules<Row> kRules{
        // Wins are counted, and a rung of 0 wins rises at the first. The aim error turns the aim either way; its
        // chance is a chance. The opponent draws a cue from `pole`, which must hold one.
        .rows = {.numberedFrom = 1, .least = 1, .most = kMostRungs},
        .columns = {key(COLUMN(ID)), whole(COLUMN(win), 0, kMostCounted),
                    number(COLUMN(deviation), -kMostDegrees, kMostDegrees), number(COLUMN(probability), 0, 1),
                    ids(COLUMN(pole), 1, Limits::kMostCells).naming<EquipmentCSV>()}};
    return kRules;
}

const TableRules<EquipmentCSV>& EquipmentCSV::rules() {
    using Row = EquipmentCSV;
    static const TableRules<Row> kRules{
        .rows = {.most = Limits::kMostCells, .needed = {kStarter}},
        // `type` and the spin rating are not read or only shown. A grade is from 1; power and guide ratings and added
        // seconds stay within what the table and a timed level play; the wear is a count of the save, 0 for none; a
        // repair of 0 gold is free.
        .columns = {key(COLUMN(ID)).naming<ItemCSV>(), text(COLUMN(name), Limits::kLongestName), anyWhole(COLUMN(type)),
                    text(COLUMN(note), Limits::kLongestText), whole(COLUMN(score), 1, kMostGrade),
                    whole(COLUMN(initialPower), 0, kMostRating), anyWhole(COLUMN(initialRotate)),
                    whole(COLUMN(initialLine), 0, kMostRating), whole(COLUMN(initialTime), 0, kMostSeconds),
                    whole(COLUMN(energy), 0, kMostCounted), whole(COLUMN(repair), 0, Limits::kMostPrice),
                    text(COLUMN(resources), Limits::kLongestName)},
        .eachRow = [](const Row& cue, const CsvLine& line) {
            // The starter plays in the place of a broken cue, so it must never break.
            if (cue.ID == kStarter && cue.energy != 0) line.fail("energy", "must be 0 for the starter");
        }};
    return kRules;
}

const TableRules<CoinLevelCSV>& CoinLevelCSV::rules() {
    using Row = CoinLevelCSV;
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = 1},
        // `grow` divides. A band whose payout falls as the score rises is a band, but none may pay less than nothing
        // at any score within it, or more than a wallet holds.
        .columns = {key(COLUMN(ID)), whole(COLUMN(up), 1, kMostScoreSteps), whole(COLUMN(down), 0, kMostScoreSteps),
                    whole(COLUMN(coin), 0, Limits::kMostGranted), whole(COLUMN(grow), 1, kMostScoreSteps),
                    whole(COLUMN(growRatio), -kMostPercent, kMostPercent)},
        .eachRow = [](const Row& row, const CsvLine& line) {
            // A band whose top is not above its floor holds no score.
            if (row.up <= row.down) line.fail("up", "must be above \"down\"");
            for (const std::int64_t steps : {row.down, row.up - 1}) {
                const std::int64_t gold = payoutAt(row, steps);
                if (gold < 0 || gold > kMostOfACount)
                    line.fail("growRatio",
                              fmt::format("makes the band pay {} gold at {} steps, where it must pay 0 to {}", gold,
                                          steps, kMostOfACount));
            }
        }};
    return kRules;
}

std::int64_t payoutAt(const CoinLevelCSV& band, std::int64_t steps) {
    // In whole numbers, which the columns' ranges keep far inside 64 bits: the growth is in proportion to the steps
    // above the floor, and rounds toward 0.
    constexpr std::int64_t kPercent = 100;
    return band.coin + std::int64_t(band.coin) * band.growRatio * (steps - band.down) / (kPercent * band.grow);
}

const TableRules<AchievementCSV>& AchievementCSV::rules() {
    using Row = AchievementCSV;
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = kFirstId,
                 .most = Limits::kMostCells,
                 // Those that the player's record counts by their ids.
                 .needed = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012}},
        // Each star comes when the counter reaches its own value, in any order, and the detail's bar divides by it.
        // A star may bring no points. `type` is not read, and any `isFinishLevel` but 0 waits for the result.
        .columns = {key(COLUMN(ID)), text(COLUMN(name), Limits::kLongestName), anyWhole(COLUMN(type)),
                    whole(COLUMN(value1), 1, kMostOfACount), whole(COLUMN(integral1), 0, kMostPoints),
                    whole(COLUMN(value2), 1, kMostOfACount), whole(COLUMN(integral2), 0, kMostPoints),
                    whole(COLUMN(value3), 1, kMostOfACount), whole(COLUMN(integral3), 0, kMostPoints),
                    text(COLUMN(describe), Limits::kLongestText), text(COLUMN(icon), Limits::kLongestName),
                    anyWhole(COLUMN(isFinishLevel))}};
    return kRules;
}

const TableRules<DesignationCSV>& DesignationCSV::rules() {
    using Row = DesignationCSV;
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = kFirstId, .least = 1, .most = Limits::kMostCells},
        // A title's points are its own, summed title by title, and the title bar divides by them. A title may give
        // nothing; the last, which is never claimed, must give nothing.
        .columns = {key(COLUMN(ID)), text(COLUMN(name), Limits::kLongestName),
                    whole(COLUMN(integral), 1, kMostTitlePoints),
                    rewardList<Row, ItemCSV>(COLUMN(rewards), 0, Limits::kMostRewardsOnAList)},
        .together = [](const Table<Row>& titles) {
            const Row& last = *std::prev(titles.end());
            if (!last.rewards.empty())
                titles.refuse(last, "rewards", "must be empty for the last title, which is never claimed");
        }};
    return kRules;
}

const TableRules<GuideCSV>& GuideCSV::rules() {
    using Row = GuideCSV;
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = 1, .least = 1, .most = kMostSteps},
        // Only 1 in `IsRoleImg`, `IsAuto` and `ClickDesktop` means anything, and any other value its absence; the
        // check of the steps holds them to what each step needs. A step waits no less than no time.
        .columns = {key(COLUMN(ID)), whole(COLUMN(TaskLine), 1, kMostSteps), anyWhole(COLUMN(IsRoleImg)),
                    text(COLUMN(Msg), Limits::kLongestText), text(COLUMN(TxtPos), Limits::kLongestName),
                    text(COLUMN(HandsPos), Limits::kLongestName), whole(COLUMN(Level), 1, kMostLevels),
                    text(COLUMN(Type), Limits::kLongestName), text(COLUMN(TypeDesc), Limits::kLongestText),
                    anyWhole(COLUMN(IsAuto)), whole(COLUMN(DelayTime), 0, kMostSeconds),
                    anyWhole(COLUMN(ClickDesktop))}};
    return kRules;
}

template <class Row>
static const TableRules<Row>& signInWeek() {
    // A week of seven days, each giving the one reward that its cell shows.
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = kFirstDay, .least = kSignInWeek, .most = kSignInWeek},
        .columns = {key(COLUMN(ID)), text(COLUMN(name), Limits::kLongestText),
                    rewardList<Row, ItemCSV>(COLUMN(rewards), 1, 1), flag(COLUMN(showNums))}};
    return kRules;
}

const TableRules<CirculateSignCSV>& CirculateSignCSV::rules() { return signInWeek<CirculateSignCSV>(); }

const TableRules<DisposableSignCSV>& DisposableSignCSV::rules() { return signInWeek<DisposableSignCSV>(); }

const TableRules<NameCSV>& NameCSV::rules() {
    using Row = NameCSV;
    // A draw leaves out the last two rows, so there must be one more.
    static const TableRules<Row> kRules{.rows = {.numberedFrom = 1, .least = kNeverDrawn + 1},
                                        .columns = {key(COLUMN(ID)), text(COLUMN(name), Limits::kLongestName)}};
    return kRules;
}

const TableRules<GlobalCSV>& GlobalCSV::rules() {
    using Row = GlobalCSV;
    static const TableRules<Row> kRules{
        .rows = {.needed = {kVersusWinGold, kVideoGuideLine}},
        // Each value is gold given, or a guide's length, which a negative one would take away.
        .columns = {key(COLUMN(ID)), text(COLUMN(type), Limits::kLongestName),
                    whole(COLUMN(value), 0, Limits::kMostGranted), text(COLUMN(remarks), Limits::kLongestText)},
        .together = [](const Table<Row>& settings) {
            if (std::ranges::none_of(settings, [](const Row& row) { return row.type == kSignInVideoGold; }))
                throw engine::ContentError(fmt::format("{}: there is no row of the type \"{}\", which the game reads",
                                                       kFile, kSignInVideoGold));
        }};
    return kRules;
}

const TableRules<RandomRewardCSV>& RandomRewardCSV::rules() {
    using Row = RandomRewardCSV;
    // The draw is from 1 to 100: one above the weights' total grants nothing, and past 100 a prize is never drawn;
    // a weight is a share of those hundred. Any `frame` but 0 is highlighted.
    static const TableRules<Row> kRules{.rows = {.numberedFrom = 1, .least = 1, .most = Limits::kMostCells},
                                        .columns = {key(COLUMN(ID)), text(COLUMN(remarks), Limits::kLongestText),
                                                    rewardList<Row, ItemCSV>(COLUMN(rewards), 1, 1),
                                                    whole(COLUMN(weight), 0, kPercentInAll), anyWhole(COLUMN(frame))}};
    return kRules;
}

}  // namespace KV::Scripts::module::CSV
