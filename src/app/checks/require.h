// How the checks across the content refuse a row of a table.
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/ui/package.h"
#include "framework/tables/csv_loader.h"

namespace app {

template <class Row>
void require(bool sound, const Row& row, const std::string& column, const std::string& complaint) {
    if (!sound) KV::Scripts::module::Game::CSVLoader::GetCSV<Row>().refuse(row, column, complaint);
}

template <class Row>
void requirePicture(const std::string& package, const std::string& picture, const Row& row, const std::string& column) {
    require(engine::ui::Packages::get().hasPicture(package, picture), row, column,
            fmt::format("needs the picture \"{}\" in {}", picture, package));
}

}  // namespace app
