// The text of a table, cut into lines and fields but not yet typed.
//
//     章节,名称,关卡数                   a free caption
//     ID,chapterName,chapterNumber      the column names; columns are found by name, in any order
//     1,海风小馆,20                      a row, known by its first field exactly as written
//
// Every comma separates: there is no quoting and no trimming. Of two lines with one key the later counts, in the
// place of the earlier. Every complaint is a ContentError that names the file, the line and the column.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

/// One data line of a table.
struct CsvLine {
    std::string key;
    /// "file:line".
    std::string source;
    /// By column name.
    std::map<std::string, std::string> fields;

    /// The field as written. A column that the line lacks is a ContentError, as is a field of the wrong type.
    const std::string& text(const std::string& column) const;
    int whole(const std::string& column) const;
    double number(const std::string& column) const;
    /// "True" or "False", in any case.
    bool flag(const std::string& column) const;

    [[noreturn]] void fail(const std::string& column, const std::string& complaint) const;

private:
    [[noreturn]] void refuse(const std::string& column, const char* expected) const;
};

/// What becomes of blank lines and of lines without a key.
enum class CsvGaps { Skip, Keep };

/// The data lines, in the order in which their keys first appear.
std::vector<CsvLine> parseCsv(std::string_view text, const std::string& fileName, CsvGaps gaps);
