// A table's one declaration: what each of its columns may hold, what the game reads of its rows, and which rows of
// other tables it names. Every table is read through its declaration, by the game, by the check of a downloaded set and
// by the packing tool alike, so that no number reaches the game without a rule and none of them can take a rule that
// the others do not.
//
//     const TableRules<CoinLevelCSV>& CoinLevelCSV::rules() {
//         using Row = CoinLevelCSV;
//         static const TableRules<Row> kRules{
//             .rows = {.numberedFrom = 1},
//             .columns = {key(COLUMN(ID)), whole(COLUMN(coin), 0, kMostGranted), ...},
//         };
//         return kRules;
//     }
#pragma once

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "framework/tables/csv_text.h"
#include "framework/tables/rewards.h"
#include "framework/tools/numbers.h"

template <class Row>
class Table;

/// The member and its name, which are the column's name.
#define COLUMN(member) #member, &Row::member

/// What the declarations hold the tables to. The release's tables use a small part of each.
struct TableLimits {
    /// A row's id: the key by which the game finds it.
    static constexpr int kMostId = 99'999'999;
    /// The rows of a table of which a screen shows all at once, as the cells of a list or the offers of a shelf: each
    /// costs a cell's widgets, and for a cue a model too.
    static constexpr int kMostCells = 100;
    /// What one reward, offer or setting may give of anything, and what one list of rewards may give of one thing.
    static constexpr int kMostGranted = 100'000;
    /// The rewards of one list, which a screen shows at once.
    static constexpr int kMostRewardsOnAList = 10;
    /// What anything may cost, in gold, diamonds, money or videos: no more than a count of the save may reach, since
    /// a larger price could never be paid.
    static constexpr int kMostPrice = KV::kMostOfACount;
    /// A name that a screen shows, in bytes: a line of some forty characters.
    static constexpr size_t kLongestName = 120;
    /// Any other text: a description, a tutorial's line, a column that the game does not read.
    static constexpr size_t kLongestText = 600;
};

/// One column: how its field is read into the row, and which rows of another table it names, if any.
template <class Row>
struct Column {
    std::string name;
    /// Converts the field, holds it to its rule and stores it. A field that breaks the rule is a ContentError that
    /// names the line and the column.
    std::function<void(Row&, const CsvLine&)> read;
    /// The ids that the column holds in a row.
    std::function<std::vector<int>(const Row&)> idsIn;
    /// The tables whose rows those ids name: in every row, or in those for which `when` holds.
    struct Naming {
        const char* file;
        bool (*when)(const Row&);
    };
    std::vector<Naming> names;

    /// The same column, naming rows of Target by the ids that it holds.
    template <class Target>
    Column naming(bool (*when)(const Row&) = nullptr) && {
        names.push_back({Target::kFile, when});
        return std::move(*this);
    }
};

/// What the game reads of a table's rows.
struct RowRules {
    /// The key of the first row when the game reads rows by their number: the keys then count on from it in file
    /// order, and every one of them may be read.
    std::optional<int> numberedFrom;
    /// How many rows there may be: what a random draw or a week needs, and what a list can show.
    int least = 0;
    int most = 5'000;
    /// The rows that the game reads by their id.
    std::vector<int> needed;
};

template <class Row>
struct TableRules {
    RowRules rows;
    /// Every column of the row, each with its rule.
    std::vector<Column<Row>> columns;
    /// What a row must get right across its columns: it fails the line at the column at fault.
    void (*eachRow)(const Row&, const CsvLine&) = nullptr;
    /// What the rows must get right together: it refuses a row through the table.
    void (*together)(const Table<Row>&) = nullptr;
};

namespace rules {

/// The row's id, which its key must be, written plainly.
template <class Row>
Column<Row> key(const char* name, int Row::*field) {
    return {.name = name,
            .read =
                [name, field](Row& row, const CsvLine& line) {
                    const int id = line.whole(name);
                    if (id < 1 || id > TableLimits::kMostId)
                        line.fail(name, fmt::format("must be from 1 to {}", TableLimits::kMostId));
                    if (std::to_string(id) != line.key)
                        line.fail(name, fmt::format("must be the row's key, \"{}\", written plainly", line.key));
                    row.*field = id;
                },
            .idsIn = [field](const Row& row) { return std::vector<int>{row.*field}; }};
}

template <class Row>
Column<Row> whole(const char* name, int Row::*field, int least, int most) {
    return {.name = name,
            .read =
                [name, field, least, most](Row& row, const CsvLine& line) {
                    const int value = line.whole(name);
                    if (value < least || value > most)
                        line.fail(name, fmt::format("must be from {} to {}", least, most));
                    row.*field = value;
                },
            .idsIn = [field](const Row& row) { return std::vector<int>{row.*field}; }};
}

template <class Row>
Column<Row> number(const char* name, float Row::*field, float least, float most) {
    return {.name = name, .read = [name, field, least, most](Row& row, const CsvLine& line) {
                const double value = line.number(name);
                if (!std::isfinite(value) || value < least || value > most)
                    line.fail(name, fmt::format("must be a number from {} to {}", least, most));
                row.*field = float(value);
            }};
}

template <class Row>
Column<Row> flag(const char* name, bool Row::*field) {
    return {.name = name, .read = [name, field](Row& row, const CsvLine& line) { row.*field = line.flag(name); }};
}

template <class Row>
Column<Row> text(const char* name, std::string Row::*field, size_t longest) {
    return {.name = name, .read = [name, field, longest](Row& row, const CsvLine& line) {
                const std::string& value = line.text(name);
                if (value.size() > longest)
                    line.fail(name, fmt::format("is {} bytes, more than the {} that it may be", value.size(), longest));
                // Shown, and perhaps kept in the save, where it would stay after the set is gone.
                if (!engine::isUtf8(value)) line.fail(name, "is not UTF-8 text");
                row.*field = value;
            }};
}

/// Ids joined by "|", from `least` to `most` of them. Name the table that they name with `naming`.
template <class Row>
Column<Row> ids(const char* name, std::string Row::*field, int least, int most) {
    const auto idsOf = [field](const Row& row) {
        std::vector<int> found;
        for (const std::string& piece : engine::split(row.*field, '|'))
            found.push_back(engine::parseInt(piece).value());
        return found;
    };
    return {.name = name,
            .read =
                [name, field, least, most](Row& row, const CsvLine& line) {
                    const std::string& value = line.text(name);
                    const std::vector<std::string> pieces =
                        value.empty() ? std::vector<std::string>() : engine::split(value, '|');
                    if (std::ssize(pieces) < least || std::ssize(pieces) > most)
                        line.fail(name, fmt::format("must name {} to {} rows, joined by \"|\"", least, most));
                    for (const std::string& piece : pieces) {
                        const auto id = engine::parseInt(piece);
                        if (!id || *id < 1 || *id > TableLimits::kMostId || std::to_string(*id) != piece)
                            line.fail(name, fmt::format("must hold ids joined by \"|\", not \"{}\"", value));
                    }
                    row.*field = value;
                },
            .idsIn = idsOf};
}

/// What is wrong with a list of rewards that a table or a level gives, or nothing: it holds `least` to `most` rewards,
/// each of at least 1 of an item, and all that it gives of one thing, in one or more of them, is within what one
/// reward may give.
inline std::optional<std::string> faultOfRewards(std::string_view text, int least, int most) {
    const auto rewards = KV::Scripts::module::Game::tryParseRewards(text);
    if (!rewards) return "is not a list of rewards";
    if (std::ssize(*rewards) < least || std::ssize(*rewards) > most)
        return least == most ? fmt::format("must be {} reward", least)
                             : fmt::format("must be {} to {} rewards", least, most);
    std::map<int, std::int64_t> given;
    for (const auto& reward : *rewards) {
        if (reward.count < 1) return "must give at least 1 of each";
        if ((given[reward.id] += reward.count) > TableLimits::kMostGranted)
            return fmt::format("gives more than {} of {}, which is the most that one reward may give",
                               TableLimits::kMostGranted, reward.id);
    }
    return std::nullopt;
}

/// A reward text, held to faultOfRewards, of items that item.csv has.
template <class Row, class Items>
Column<Row> rewardList(const char* name, std::string Row::*field, int least, int most) {
    const auto idsOf = [field](const Row& row) {
        std::vector<int> found;
        for (const KV::Scripts::module::Game::Reward& reward : KV::Scripts::module::Game::parseRewards(row.*field))
            found.push_back(reward.id);
        return found;
    };
    Column<Row> column{.name = name,
                       .read =
                           [name, field, least, most](Row& row, const CsvLine& line) {
                               const std::string& value = line.text(name);
                               if (const auto fault = faultOfRewards(value, least, most)) line.fail(name, *fault);
                               row.*field = value;
                           },
                       .idsIn = idsOf};
    return std::move(column).template naming<Items>();
}

}  // namespace rules
