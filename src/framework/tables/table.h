// A loaded table. CsvDataCached_Higher owns them all.
#pragma once

#include <fmt/core.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "framework/tables/csv_text.h"
#include "framework/tables/table_rules.h"

/// A row as a warning names it: "coinLevel.csv, row 3".
template <class Row>
std::string rowName(const Row& row) {
    return fmt::format("{}, row {}", Row::kFile, row.ID);
}

/// Rows in file order, read through the row's declaration and found by key text or by id. They never change once
/// loaded.
template <class Row>
class Table {
public:
    Table() = default;
    /// Throws a ContentError, naming the file, the line and the column, at the first rule of the declaration that the
    /// lines break. The rows that other tables name are the loader's to check.
    Table(std::string fileName, const std::vector<CsvLine>& lines) : fileName_(std::move(fileName)) {
        const TableRules<Row>& rules = Row::rules();
        const std::optional<int> first = rules.rows.numberedFrom;
        for (const CsvLine& line : lines) {
            Row& row = rows_.emplace_back();
            for (const Column<Row>& column : rules.columns) column.read(row, line);
            if (first && line.key != std::to_string(*first + size() - 1))
                line.fail("ID", fmt::format("must be {}", *first + size() - 1));
            if (rules.eachRow) rules.eachRow(row, line);
            positions_[line.key] = rows_.size() - 1;
            sources_.push_back(line.source);
        }
        promised_.assign(rows_.size(), first.has_value());
        if (size() < rules.rows.least || size() > rules.rows.most) {
            const RowRules& wanted = rules.rows;
            throw engine::ContentError(fmt::format("{}: there are {} rows, and there must be {}", fileName_, size(),
                                                   wanted.least == wanted.most
                                                       ? std::to_string(wanted.least)
                                                       : fmt::format("{} to {}", wanted.least, wanted.most)));
        }
        for (const int id : rules.rows.needed) {
            if (!promise(id))
                throw engine::ContentError(
                    fmt::format("{}: there is no row \"{}\", which the game reads", fileName_, id));
        }
        if (rules.together) rules.together(*this);
    }

    const std::string& fileName() const { return fileName_; }
    int size() const { return int(rows_.size()); }
    bool empty() const { return rows_.empty(); }
    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }

    /// Null when there is no such row: for ids that come from elsewhere, such as the saved game.
    const Row* find(const std::string& key) const {
        const auto found = positions_.find(key);
        return found == positions_.end() ? nullptr : &rows_[found->second];
    }
    const Row* find(int id) const { return find(std::to_string(id)); }

    /// A row that the declarations promise: a row of a numbered table, one that the table needs, or one that a rule
    /// of another table names. Reading any other is a mistake of the game's, whether the row is there or not.
    const Row& operator[](const std::string& key) const {
        const auto found = positions_.find(key);
        if (found == positions_.end() || !promised_[found->second]) {
            throw std::logic_error(
                fmt::format("{}: the game reads the row \"{}\", which no rule of the tables promises", fileName_, key));
        }
        return rows_[found->second];
    }
    const Row& operator[](int id) const { return (*this)[std::to_string(id)]; }

    /// Notes that a rule promises the row, which the game may then read by its id; false when there is none.
    bool promise(int id) {
        const auto found = positions_.find(std::to_string(id));
        if (found == positions_.end()) return false;
        promised_[found->second] = true;
        return true;
    }

    /// Refuses one of the rows for what it holds, naming its line and the column at fault.
    [[noreturn]] void refuse(const Row& row, const std::string& column, const std::string& complaint) const {
        throw engine::ContentError(
            fmt::format("{}: column \"{}\" {}", sources_.at(size_t(&row - rows_.data())), column, complaint));
    }

private:
    std::string fileName_;
    std::vector<Row> rows_;
    /// Where each row was written, "file:line".
    std::vector<std::string> sources_;
    std::vector<bool> promised_;
    std::map<std::string, size_t> positions_;
};
