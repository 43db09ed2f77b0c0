/*
 * Turns a table's text into keyed lines of named fields. linesOf checks the limits, evens out the
 * line endings and cuts the text; parseCsv then names each row's fields after the header and
 * settles repeated keys. Types come last, when a caller asks a CsvLine for a number or a flag, and
 * the stored source lets even that late complaint point at its line.
 */
#include "framework/tables/csv_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/errors.h"

using namespace engine;

namespace {

// An index from 0 into the lines that linesOf kept: 0 is the caption, 1 the names, and rows start
// at 2. A text of fewer than three lines gives no rows, and its header is not read.
constexpr size_t kHeaderLine = 1;
/// What one table may hold, many times what the release's hold (2 kB, 66 lines, 228 fields), since each field costs
/// many times its size once read, and each line a search of those before it.
constexpr size_t kLargestTable = size_t{1} << 20;
constexpr size_t kMostLines = 5'000;
constexpr size_t kMostFields = 20'000;

struct TextLine {
    std::string source;
    std::vector<std::string> fields;
};

std::vector<TextLine> linesOf(std::string_view text, const std::string& fileName, CsvGaps gaps) {
    const auto refuse = [&](size_t line, const std::string& complaint) {
        throw ContentError(fmt::format("{}:{}: {}", fileName, line, complaint));
    };
    if (text.size() > kLargestTable)
        refuse(1,
               fmt::format("the table is {} bytes, more than the {} that a table may be", text.size(), kLargestTable));
    // "\r\n" goes first, or each would become two breaks with a blank line between.
    std::string plain = replaceAll(replaceAll(text, "\r\n", "\n"), "\r", "\n");
    if (plain.ends_with('\n')) plain.pop_back();
    // Breaks are one fewer than lines: 4,999 of them make 5,000 lines and pass, 5,000 are refused.
    if (size_t(std::ranges::count(plain, '\n')) >= kMostLines)
        refuse(kMostLines + 1, fmt::format("more than the {} lines that a table may have", kMostLines));

    std::vector<TextLine> lines;
    size_t number = 0, fields = 0;
    for (const std::string& line : split(plain, '\n')) {
        // Counted before blank lines are skipped, so that complaints give the line's place in the
        // file.
        ++number;
        if (line.empty() && gaps == CsvGaps::Skip) continue;
        lines.push_back({fmt::format("{}:{}", fileName, number), split(line, ',')});
        if ((fields += lines.back().fields.size()) > kMostFields)
            refuse(number, fmt::format("more than the {} fields that a table may have", kMostFields));
    }
    return lines;
}

CsvLine nameFields(const TextLine& text, const std::vector<std::string>& columns) {
    // A shorter row passes: under three names, a row of two fields lacks the third, and text()
    // complains when it is asked for. A row of four is refused here.
    if (text.fields.size() > columns.size()) {
        throw ContentError(fmt::format("{}: column {} has no name in the header", text.source, columns.size() + 1));
    }
    CsvLine line{.key = text.fields.front(), .source = text.source};
    for (size_t i = 0; i < text.fields.size(); ++i) line.fields[columns[i]] = text.fields[i];
    return line;
}

}  // namespace

std::vector<CsvLine> parseCsv(std::string_view text, const std::string& fileName, CsvGaps gaps) {
    const std::vector<TextLine> lines = linesOf(text, fileName, gaps);
    std::vector<CsvLine> data;
    for (size_t i = kHeaderLine + 1; i < lines.size(); ++i) {
        const std::string& key = lines[i].fields.front();
        if (key.empty() && gaps == CsvGaps::Skip) continue;
        // Keys 1, 2, 1 give two rows, 1 and 2, the first replaced whole by the third line, so no
        // field of the earlier one survives.
        const auto earlier = std::ranges::find(data, key, &CsvLine::key);
        (earlier == data.end() ? data.emplace_back() : *earlier) = nameFields(lines[i], lines[kHeaderLine].fields);
    }
    return data;
}

void CsvLine::fail(const std::string& column, const std::string& complaint) const {
    throw ContentError(fmt::format("{}: column \"{}\" {}", source, column, complaint));
}

const std::string& CsvLine::text(const std::string& column) const {
    const auto found = fields.find(column);
    if (found == fields.end()) fail(column, "is missing");
    return found->second;
}

void CsvLine::refuse(const std::string& column, const char* expected) const {
    fail(column, fmt::format("needs {}, not \"{}\"", expected, text(column)));
}

int CsvLine::whole(const std::string& column) const {
    const auto number = parseInt(text(column));
    // refuse() does not return, so the value below is there to be read.
    if (!number) refuse(column, "a whole number");
    return *number;
}

double CsvLine::number(const std::string& column) const {
    const auto number = parseNumber(text(column));
    if (!number) refuse(column, "a number");
    return *number;
}

bool CsvLine::flag(const std::string& column) const {
    // Unlike the other readers, this one trims the field itself: " TRUE " is true.
    const std::string word = toLower(trim(text(column)));
    if (word != "true" && word != "false") refuse(column, "True or False");
    return word == "true";
}
