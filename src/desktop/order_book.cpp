/*
 * Keeps the test payments and the orders not yet fulfilled in a text file: the payment count on
 * the first line, then one order to a line. The constructor reads the file or sets an unreadable
 * one aside; pay and clear change the book through save, which writes the file before the memory.
 */
#include "desktop/order_book.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace desktop {
using namespace engine;
namespace fs = std::filesystem;
namespace {

// The first copy of "orders" is "orders.unreadable", the second "orders.unreadable.2".
fs::path keptName(const fs::path& file, int copy) {
    return copy == 1 ? fs::path(file.string() + ".unreadable")
                     : fs::path(fmt::format("{}.unreadable.{}", file.string(), copy));
}

// Accepts "12|test-1767225600-3": a number, one bar, then visible characters without spaces. A
// second bar makes three fields and fails.
bool isOrder(std::string_view line) {
    const std::vector<std::string> fields = split(line, '|');
    return fields.size() == 2 && parseInt(fields[0]) && !fields[1].empty() &&
           std::ranges::all_of(fields[1], [](unsigned char c) { return std::isgraph(c) != 0; });
}

/// Nothing unless every line is as `save` writes it. An empty file is a book with nothing in it.
std::optional<std::pair<int, std::vector<std::string>>> readBook(std::string_view text) {
    if (trim(text).empty()) return std::pair(0, std::vector<std::string>());
    const std::vector<std::string> lines = split(text, '\n');
    const auto payments = parseInt(trim(lines.front()));
    if (!payments || *payments < 0) return std::nullopt;
    std::vector<std::string> orders;
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        const std::string_view order = trim(*line);
        // A book without orders is saved as "3" and a line break, so an empty line after the count
        // is normal.
        if (order.empty()) continue;
        if (!isOrder(order)) return std::nullopt;
        orders.emplace_back(order);
    }
    return std::pair(*payments, std::move(orders));
}

}  // namespace

OrderBook::OrderBook(fs::path file) : file_(std::move(file)) {
    std::error_code error;
    // A folder in its place is no book, and leaves nothing to be booked until it goes.
    if (!fs::exists(file_, error) || fs::is_directory(file_, error)) return;
    const std::optional<std::string> text = readFile(file_);
    if (auto book = text ? readBook(*text) : std::nullopt) {
        std::tie(payments_, unfulfilled_) = std::move(*book);
        return;
    }
    keepUnreadable();
}

// Moves the file to the first free name. If all names are taken or the rename fails, the file
// stays, and keptInPlace_ makes save refuse to write over it.
void OrderBook::keepUnreadable() {
    for (int copy = 1; copy <= kUnreadableKept; ++copy) {
        const fs::path kept = keptName(file_, copy);
        std::error_code error;
        if (fs::exists(kept, error) || error) continue;
        fs::rename(file_, kept, error);
        if (error) break;
        logWarning("{} could not be read, and is kept as {}: the orders in it are not credited", file_.string(),
                   kept.filename().string());
        return;
    }
    keptInPlace_ = true;
    logWarning("{} could not be read, and stays as it is: nothing can be paid until it is moved", file_.string());
}

// With two payments so far, id 12 at time 1767225600 gives "12|test-1767225600-3". The order is
// returned only after it is saved; if save throws, the count and the list stay as they were.
std::string OrderBook::pay(int payId) {
    // The number keeps ids apart when the clock is set back, and the time when the file has been lost.
    const int number = payments_ + 1;
    const std::string order = fmt::format("{}|test-{}-{}", payId, Clock::get().unixTime(), number);
    std::vector<std::string> orders = unfulfilled_;
    orders.push_back(order);
    save(number, std::move(orders));
    return order;
}

// The count is kept, so later orders go on from the same number. An empty book is not written
// again.
void OrderBook::clear() {
    if (!unfulfilled_.empty()) save(payments_, {});
}

void OrderBook::save(int payments, std::vector<std::string> unfulfilled) {
    if (keptInPlace_) throw std::runtime_error(file_.string() + " could not be read, and is not written over");
    writeFile(file_, fmt::format("{}\n{}", payments, join(unfulfilled, "\n")));
    // Changed only after the write has returned, so that an exception from it leaves the memory as
    // it was.
    payments_ = payments;
    unfulfilled_ = std::move(unfulfilled);
}

}  // namespace desktop
