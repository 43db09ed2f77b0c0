// The game's sixteen tables: loading them and looking them up. csv_text.h describes the format, rows.h the columns.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>

#include "engine/core/service.h"
#include "engine/io/bundle.h"
#include "framework/tables/rows.h"
#include "framework/tables/table.h"

/// Keeps the loaded tables, by row class, and the bundle that they come from.
class CsvDataCached_Higher : public engine::Service<CsvDataCached_Higher> {
public:
    /// Loads one table from the bundle, in place of an earlier one of the same row class. The rows that it names in
    /// other tables are not checked, which only a load of them all can do.
    template <class T>
    static void LoadCsvData(const std::filesystem::path& csvFilePath) {
        Keep(Table<T>(csvFilePath.filename(), LoadCsvABFile(csvFilePath)));
    }
    template <class T>
    static void Keep(Table<T>&& table) {
        get().csvDatas[typeid(T)] = std::make_shared<const Table<T>>(std::move(table));
    }

    template <class T>
    static bool IsLoaded() {
        return get().csvDatas.contains(typeid(T));
    }

    /// An empty table when none has been loaded.
    template <class T>
    static const Table<T>& GetCsvFileDatas() {
        static const Table<T> kEmpty;
        return IsLoaded<T>() ? *static_cast<const Table<T>*>(get().csvDatas.at(typeid(T)).get()) : kEmpty;
    }

    /// Null when there is no such row.
    template <class T>
    static const T* GetCsvLineData(const std::string& ID) {
        return GetCsvFileDatas<T>().find(ID);
    }

    /// The untyped lines of the bundle's table that the last part of `filePath` names.
    static std::vector<CsvLine> LoadCsvABFile(const std::filesystem::path& filePath);
    /// The same from a file on disk, where blank lines and lines without a key count.
    static std::vector<CsvLine> LoadCsvFile(const std::filesystem::path& filePath);
    /// "csv.bundle", opened at its first use and kept.
    static const engine::Bundle& bundle();

private:
    std::map<std::type_index, std::shared_ptr<const void>> csvDatas;
    /// Apart from ResManager's bundles, so that unloading those leaves it open.
    std::unique_ptr<engine::Bundle> ab;
};

namespace KV::Scripts::module::Game {

using namespace CSV;

struct CSVLoader {
    /// What all the tables together may hold: many times the release's 9.5 kB, and a small part of what the tables
    /// could hold each, since a start holds them all for the whole run and the check reads them besides all else.
    static constexpr size_t kLargestTables = size_t{1} << 20;

    /// Loads every table through its declaration, and checks the rows that each names in the others; a table that
    /// breaks a rule is a ContentError, and none is loaded then. References into tables last until the next call.
    static void LoadCSV();
    /// Reads every table of a bundle as LoadCSV would, and keeps none of them.
    static void CheckCSV(const engine::Bundle& bundle);

    /// `GetCSV<ItemCSV>()[id].price`. Only after LoadCSV.
    template <class T>
    static const Table<T>& GetCSV() {
        if (!CsvDataCached_Higher::IsLoaded<T>()) throw std::logic_error(std::string(T::kFile) + " is not loaded");
        return CsvDataCached_Higher::GetCsvFileDatas<T>();
    }
};

}  // namespace KV::Scripts::module::Game
