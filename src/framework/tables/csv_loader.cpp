/*
 * Reads the game's tables from the csv bundle and puts them into the cache by row class. A
 * TableSet does the work in its constructor: it parses all its tables, then checks the ids that
 * they name in each other. Only a set that got through both reaches keep(), so a failed load
 * leaves the cache as it was.
 */
#include "framework/tables/csv_loader.h"

#include <fmt/core.h>

#include <tuple>

#include "engine/io/files.h"
#include "framework/resources/res_manager.h"

std::vector<CsvLine> CsvDataCached_Higher::LoadCsvABFile(const std::filesystem::path& filePath) {
    return parseCsv(bundle().read(filePath.filename()), filePath.filename(), CsvGaps::Skip);
}

std::vector<CsvLine> CsvDataCached_Higher::LoadCsvFile(const std::filesystem::path& filePath) {
    const auto text = engine::readFile(filePath);
    if (!text) throw engine::ContentError(filePath.string() + ": cannot read the table");
    return parseCsv(*text, filePath, CsvGaps::Keep);
}

const engine::Bundle& CsvDataCached_Higher::bundle() {
    auto& bundle = get().ab;
    // If opening throws, `ab` is still empty and the next call tries again.
    if (!bundle) bundle = std::make_unique<engine::Bundle>(KV::ResManager::BundleFile("csv"));
    return *bundle;
}

namespace KV::Scripts::module::Game {
namespace {

/// Every table of a bundle, read through its declaration and held to the rows that the others name.
template <class... Rows>
class TableSet {
public:
    // All tables are read before the first check, because one may name rows of a later one, as
    // ItemCSV does of EquipmentCSV.
    explicit TableSet(const engine::Bundle& bundle) : tables_{read<Rows>(bundle)...} {
        (checkNames(std::get<Table<Rows>>(tables_)), ...);
    }

    /// In place of the tables that were loaded before.
    void keep() { (CsvDataCached_Higher::Keep(std::move(std::get<Table<Rows>>(tables_))), ...); }

private:
    template <class Row>
    Table<Row> read(const engine::Bundle& bundle) {
        const std::string text = bundle.read(Row::kFile);
        // A running total, tested before the text is parsed: of two tables of 600,000 bytes the
        // second is refused, though each alone would pass.
        if ((bytes_ += text.size()) > CSVLoader::kLargestTables) {
            throw engine::ContentError(fmt::format("{}: its tables hold more than the {} bytes that all may hold",
                                                   bundle.file().filename().string(), CSVLoader::kLargestTables));
        }
        return Table<Row>(Row::kFile, parseCsv(text, Row::kFile, CsvGaps::Skip));
    }

    /// Each id that a column names must be a row of the table that it names, which the game may then read.
    template <class Row>
    void checkNames(const Table<Row>& table) {
        for (const Column<Row>& column : Row::rules().columns) {
            for (const auto& naming : column.names) {
                for (const Row& row : table) {
                    // A naming without a condition holds for every row; ItemCSV's ids, for one,
                    // must be in EquipmentCSV only where the item is a cue.
                    if (naming.when && !naming.when(row)) continue;
                    for (const int id : column.idsIn(row)) {
                        if (!promise(naming.file, id))
                            table.refuse(row, column.name,
                                         fmt::format("names \"{}\", which {} does not have", id, naming.file));
                    }
                }
            }
        }
    }

    bool promise(const char* file, int id) {
        // Stays false when no table of the set has that file name, so such a naming is refused
        // too.
        bool found = false;
        ((std::string_view(Rows::kFile) == file && (found = std::get<Table<Rows>>(tables_).promise(id))), ...);
        return found;
    }

    // Must stand before `tables_`: members are initialised in this order, and read() adds to it
    // while the tables are being built.
    size_t bytes_ = 0;
    std::tuple<Table<Rows>...> tables_;
};

using TheGamesTables = TableSet<ChapterCSV, ItemCSV, ShopCoinCSV, ShopDiamondCSV, ShopEquipCSV, PVPAICSV, EquipmentCSV,
                                CoinLevelCSV, AchievementCSV, DesignationCSV, GuideCSV, CirculateSignCSV,
                                DisposableSignCSV, NameCSV, GlobalCSV, RandomRewardCSV>;

}  // namespace

void CSVLoader::LoadCSV() { TheGamesTables(CsvDataCached_Higher::bundle()).keep(); }

// The braces make a temporary that is checked and dropped; round brackets would declare a variable
// called `bundle`.
void CSVLoader::CheckCSV(const engine::Bundle& bundle) { TheGamesTables{bundle}; }

}  // namespace KV::Scripts::module::Game
