// The declarations of the tables: every column with its rule, the rows that the game reads, and the rows of other
// tables that each one names.
#include "framework/tables/rows.h"

#include <fmt/core.h>

#include <map>
#include <utility>

#include "framework/tables/table.h"
#include "framework/tools/numbers.h"

namespace KV::Scripts::module::CSV {
namespace {

using namespace rules;
using Limits = TableLimits;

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
/// Ratings of a cue, grades, wear in matches and the seconds that it adds.
constexpr int kMostRating = 1'000;
constexpr int kMostGrade = 99;
constexpr int kMostWear = 9'999;
constexpr int kMostSeconds = 3'600;
/// What a column that only names a kind, a rung or a step may be.
constexpr int kMostKind = 99;
constexpr int kMostRungs = 999;
constexpr int kMostSteps = 999;
constexpr float kMostDegrees = 90;
constexpr int kSignInWeek = 7;
constexpr int kFirstDay = 101;
/// The rewards that a title gives at once.
constexpr int kMostOnAList = 10;

bool isCue(const ItemCSV& item) { return item.type == ItemCSV::kCueType; }
bool sellsACue(const ShopEquipCSV& offer) { return offer.type != ShopEquipCSV::kItemShelf; }

/// Each of the star's numbers above the one before.
void starsRise(const AchievementCSV& row, const CsvLine& line) {
    const int values[] = {0, row.value1, row.value2, row.value3};
    const int points[] = {0, row.integral1, row.integral2, row.integral3};
    for (int star = 1; star <= 3; ++star) {
        if (values[star] <= values[star - 1]) line.fail(fmt::format("value{}", star), "must be positive and rise");
        if (points[star] <= points[star - 1]) line.fail(fmt::format("integral{}", star), "must be positive and rise");
    }
}

}  // namespace

const TableRules<ChapterCSV>& ChapterCSV::rules() {
    using Row = ChapterCSV;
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
        .columns = {key(COLUMN(ID)).naming<EquipmentCSV>(isCue), text(COLUMN(name), Limits::kLongestName),
                    whole(COLUMN(type), 0, kMostKind), whole(COLUMN(price), 0, Limits::kMostPrice),
                    text(COLUMN(resources), Limits::kLongestText), text(COLUMN(describe), Limits::kLongestText)}};
    return kRules;
}

/// A page of the mall: offers of what `granted` gives, each a cell of its list. Made once for each table.
template <class Row>
static const TableRules<Row>& mallPage(Column<Row> granted) {
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = 1, .most = Limits::kMostCells},
        .columns = {key(COLUMN(ID)), std::move(granted), whole(COLUMN(discount), 0, kMostPercent),
                    whole(COLUMN(price), 1, Limits::kMostPrice)}};
    return kRules;
}

const TableRules<ShopCoinCSV>& ShopCoinCSV::rules() {
    using Row = ShopCoinCSV;
    return mallPage<Row>(whole(COLUMN(coins), 1, Limits::kMostGranted));
}

const TableRules<ShopDiamondCSV>& ShopDiamondCSV::rules() {
    using Row = ShopDiamondCSV;
    return mallPage<Row>(whole(COLUMN(diamonds), 1, Limits::kMostGranted));
}

const TableRules<ShopEquipCSV>& ShopEquipCSV::rules() {
    using Row = ShopEquipCSV;
    static const TableRules<Row> kRules{
        .columns = {key(COLUMN(ID)).naming<ItemCSV>().naming<EquipmentCSV>(sellsACue),
                    text(COLUMN(note), Limits::kLongestText), whole(COLUMN(type), kItemShelf, kWearingCueShelf),
                    whole(COLUMN(coinPrice), 0, Limits::kMostPrice), whole(COLUMN(diamondPrice), 0, Limits::kMostPrice),
                    whole(COLUMN(ADPrice), 0, Limits::kMostPrice)},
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
        .rows = {.numberedFrom = 1, .least = 1, .most = kMostRungs},
        .columns = {key(COLUMN(ID)), whole(COLUMN(win), 1, kMostRungs), number(COLUMN(deviation), 0, kMostDegrees),
                    number(COLUMN(probability), 0, 1),
                    ids(COLUMN(pole), 1, Limits::kMostCells).naming<EquipmentCSV>()}};
    return kRules;
}

const TableRules<EquipmentCSV>& EquipmentCSV::rules() {
    using Row = EquipmentCSV;
    static const TableRules<Row> kRules{
        .rows = {.most = Limits::kMostCells, .needed = {kStarter}},
        .columns = {key(COLUMN(ID)).naming<ItemCSV>(), text(COLUMN(name), Limits::kLongestName),
                    whole(COLUMN(type), 0, kMostKind), text(COLUMN(note), Limits::kLongestText),
                    whole(COLUMN(score), 1, kMostGrade), whole(COLUMN(initialPower), 0, kMostRating),
                    whole(COLUMN(initialRotate), 0, kMostRating), whole(COLUMN(initialLine), 0, kMostRating),
                    whole(COLUMN(initialTime), 0, kMostSeconds), whole(COLUMN(energy), 0, kMostWear),
                    whole(COLUMN(repair), 0, Limits::kMostPrice), text(COLUMN(resources), Limits::kLongestName)},
        .eachRow = [](const Row& cue, const CsvLine& line) {
            if (cue.ID == kStarter && cue.energy != 0) line.fail("energy", "must be 0 for the starter");
            if (cue.energy != 0 && cue.repair < 1) line.fail("repair", "must be positive for a cue that wears");
        }};
    return kRules;
}

const TableRules<CoinLevelCSV>& CoinLevelCSV::rules() {
    using Row = CoinLevelCSV;
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = 1},
        .columns = {key(COLUMN(ID)), whole(COLUMN(up), 1, kMostScoreSteps), whole(COLUMN(down), 0, kMostScoreSteps),
                    whole(COLUMN(coin), 0, Limits::kMostGranted), whole(COLUMN(grow), 1, kMostScoreSteps),
                    whole(COLUMN(growRatio), 0, kMostPercent)},
        .eachRow = [](const Row& row, const CsvLine& line) {
            if (row.up <= row.down) line.fail("up", "must be above \"down\"");
        }};
    return kRules;
}

const TableRules<AchievementCSV>& AchievementCSV::rules() {
    using Row = AchievementCSV;
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = kFirstId,
                 .most = Limits::kMostCells,
                 // Those that the player's record counts by their ids.
                 .needed = {1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012}},
        .columns = {key(COLUMN(ID)), text(COLUMN(name), Limits::kLongestName), whole(COLUMN(type), 0, kMostKind),
                    whole(COLUMN(value1), 1, kMostOfACount), whole(COLUMN(integral1), 1, kMostPoints),
                    whole(COLUMN(value2), 1, kMostOfACount), whole(COLUMN(integral2), 1, kMostPoints),
                    whole(COLUMN(value3), 1, kMostOfACount), whole(COLUMN(integral3), 1, kMostPoints),
                    text(COLUMN(describe), Limits::kLongestText), text(COLUMN(icon), Limits::kLongestName),
                    whole(COLUMN(isFinishLevel), 0, 1)},
        .eachRow = starsRise};
    return kRules;
}

const TableRules<DesignationCSV>& DesignationCSV::rules() {
    using Row = DesignationCSV;
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = kFirstId, .least = 1, .most = Limits::kMostCells},
        .columns = {key(COLUMN(ID)), text(COLUMN(name), Limits::kLongestName),
                    whole(COLUMN(integral), 1, kMostTitlePoints),
                    rewardList<Row, ItemCSV>(COLUMN(rewards), 0, kMostOnAList)},
        .together = [](const Table<Row>& titles) {
            int pointsBefore = 0;
            for (const Row& title : titles) {
                if (title.integral <= std::exchange(pointsBefore, title.integral))
                    titles.refuse(title, "integral", "must be positive and rise");
                if (title.rewards.empty() != (&title == &*std::prev(titles.end())))
                    titles.refuse(title, "rewards",
                                  "must be empty for the last title, which is never claimed, and only for that");
            }
        }};
    return kRules;
}

const TableRules<GuideCSV>& GuideCSV::rules() {
    using Row = GuideCSV;
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = 1, .least = 1, .most = kMostSteps},
        .columns = {key(COLUMN(ID)), whole(COLUMN(TaskLine), 1, kMostSteps), whole(COLUMN(IsRoleImg), 0, 1),
                    text(COLUMN(Msg), Limits::kLongestText), text(COLUMN(TxtPos), Limits::kLongestName),
                    text(COLUMN(HandsPos), Limits::kLongestName), whole(COLUMN(Level), 1, kMostLevels),
                    text(COLUMN(Type), Limits::kLongestName), text(COLUMN(TypeDesc), Limits::kLongestText),
                    whole(COLUMN(IsAuto), 0, 1), whole(COLUMN(DelayTime), 0, kMostSeconds),
                    whole(COLUMN(ClickDesktop), 0, 1)}};
    return kRules;
}

template <class Row>
static const TableRules<Row>& signInWeek() {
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
    static const TableRules<Row> kRules{.rows = {.numberedFrom = 1, .least = kNeverDrawn + 1},
                                        .columns = {key(COLUMN(ID)), text(COLUMN(name), Limits::kLongestName)}};
    return kRules;
}

const TableRules<GlobalCSV>& GlobalCSV::rules() {
    using Row = GlobalCSV;
    static const TableRules<Row> kRules{
        .rows = {.needed = {kVersusWinGold, kVideoGuideLine}},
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
    static const TableRules<Row> kRules{
        .rows = {.numberedFrom = 1, .least = 1, .most = Limits::kMostCells},
        .columns = {key(COLUMN(ID)), text(COLUMN(remarks), Limits::kLongestText),
                    rewardList<Row, ItemCSV>(COLUMN(rewards), 1, 1), whole(COLUMN(weight), 0, kPercentInAll),
                    whole(COLUMN(frame), 0, 1)},
        .together = [](const Table<Row>& prizes) {
            int percent = 0;
            for (const Row& prize : prizes) percent += prize.weight;
            if (percent != kPercentInAll)
                throw engine::ContentError(
                    fmt::format("{}: the weights add up to {}, not {}", kFile, percent, kPercentInAll));
        }};
    return kRules;
}

}  // namespace KV::Scripts::module::CSV
