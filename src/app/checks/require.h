// How the checks of the tables refuse a row.
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/ui/package.h"
#include "framework/tables/csv_loader.h"

namespace app {

/// A loaded row remembers nothing of where it was written, so the line is looked up again.
template <class Row>
void require(bool sound, const Row& row, const std::string& column, const std::string& complaint) {
    using KV::Scripts::module::Game::CSVLoader;
    if (sound) return;
    for (const CsvLine& line : CsvDataCached_Higher::LoadCsvABFile(Row::kFile)) {
        if (CSVLoader::GetCSV<Row>().find(line.key) == &row) line.fail(column, complaint);
    }
}

template <class Target, class Row>
void requireRow(const std::string& key, const Row& row, const std::string& column) {
    require(KV::Scripts::module::Game::CSVLoader::GetCSV<Target>().find(key), row, column,
            fmt::format("names \"{}\", which {} does not have", key, Target::kFile));
}

template <class Row>
void requirePicture(const std::string& package, const std::string& picture, const Row& row, const std::string& column) {
    require(engine::ui::Packages::get().picture(package, picture) != nullptr, row, column,
            fmt::format("needs the picture \"{}\" in {}", picture, package));
}

}  // namespace app
