// A loaded table. CsvDataCached_Higher owns them all.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "framework/tables/csv_text.h"

/// Rows in file order, found by key text or by id. They never change once loaded.
template <class Row>
class Table {
public:
    Table() = default;
    Table(std::string fileName, const std::vector<CsvLine>& lines) : fileName_(std::move(fileName)) {
        for (const CsvLine& line : lines) {
            positions_[line.key] = rows_.size();
            rows_.emplace_back().read(line);
        }
    }

    int size() const { return int(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Null when there is no such row.
    const Row* find(const std::string& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &rows_[found->second];
    }
    const Row* find(int id) const { return find(std::to_string(id)); }

    /// A missing row is a ContentError.
    const Row& operator[](const std::string& key) const {
        if (const Row* row = find(key)) return *row;
        throw engine::ContentError(fileName_ + ": there is no row \"" + key + "\"");
    }
    const Row& operator[](int id) const { return (*this)[std::to_string(id)]; }

private:
    std::string fileName_;
    std::vector<Row> rows_;
    std::map<std::string, size_t> positions_;
};
