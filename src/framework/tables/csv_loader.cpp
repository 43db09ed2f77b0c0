#include "framework/tables/csv_loader.h"

#include "engine/io/files.h"
#include "framework/resources/res_manager.h"

std::vector<CsvLine> CsvDataCached_Higher::LoadCsvABFile(const std::filesystem::path& filePath) {
    auto& bundle = get().ab;
    if (!bundle) bundle = std::make_unique<engine::Bundle>(KV::ResManager::BundleFile("csv"));
    return parseCsv(bundle->read(filePath.filename()), filePath.filename(), CsvGaps::Skip);
}

std::vector<CsvLine> CsvDataCached_Higher::LoadCsvFile(const std::filesystem::path& filePath) {
    const auto text = engine::readFile(filePath);
    if (!text) throw engine::ContentError(filePath.string() + ": cannot read the table");
    return parseCsv(*text, filePath, CsvGaps::Keep);
}

namespace KV::Scripts::module::Game {
namespace {

template <class... Rows>
struct Tables {
    static void load() {
        (CsvDataCached_Higher::LoadCsvData<Rows>(std::filesystem::path("Assets/_Resources/CSV") / Rows::kFile), ...);
    }
    static void check(const engine::Bundle& bundle) {
        (Table<Rows>(Rows::kFile, parseCsv(bundle.read(Rows::kFile), Rows::kFile, CsvGaps::Skip)), ...);
    }
};

using TheGamesTables = Tables<ChapterCSV, ItemCSV, ShopCoinCSV, ShopDiamondCSV, ShopEquipCSV, PVPAICSV, EquipmentCSV,
                              CoinLevelCSV, AchievementCSV, DesignationCSV, GuideCSV, CirculateSignCSV,
                              DisposableSignCSV, NameCSV, GlobalCSV, RandomRewardCSV>;

}  // namespace

void CSVLoader::LoadCSV() { TheGamesTables::load(); }

void CSVLoader::CheckCSV(const engine::Bundle& bundle) { TheGamesTables::check(bundle); }

}  // namespace KV::Scripts::module::Game
