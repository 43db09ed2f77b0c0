// How the checks of the tables refuse a row.
#pragma once

#include <string>

#include "framework/tables/csv_loader.h"

namespace pack {

/// A loaded row remembers nothing of where it was written, so the line is looked up again.
template <class Row>
void require(bool sound, const Row& row, const std::string& column, const std::string& complaint) {
    using KV::Scripts::module::Game::CSVLoader;
    if (sound) return;
    for (const CsvLine& line : CsvDataCached_Higher::LoadCsvABFile(Row::kFile)) {
        if (CSVLoader::GetCSV<Row>().find(line.key) == &row) line.fail(column, complaint);
    }
}

}  // namespace pack
