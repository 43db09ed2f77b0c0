#include "desktop/order_book.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"

namespace desktop {
using namespace engine;

OrderBook::OrderBook(std::filesystem::path file) : file_(std::move(file)) {
    for (const std::string& line : words(readFile(file_).value_or(""))) {
        if (const auto payments = parseInt(line)) {
            payments_ = *payments;
        } else {
            unfulfilled_.push_back(line);
        }
    }
}

std::string OrderBook::pay(int payId) {
    // The number keeps ids apart when the clock is set back, and the time when the file has been lost.
    const int number = payments_ + 1;
    const std::string order = fmt::format("{}|test-{}-{}", payId, Clock::get().unixTime(), number);
    std::vector<std::string> orders = unfulfilled_;
    orders.push_back(order);
    save(number, std::move(orders));
    return order;
}

void OrderBook::clear() {
    if (!unfulfilled_.empty()) save(payments_, {});
}

void OrderBook::save(int payments, std::vector<std::string> unfulfilled) {
    writeFile(file_, fmt::format("{}\n{}", payments, join(unfulfilled, "\n")));
    payments_ = payments;
    unfulfilled_ = std::move(unfulfilled);
}

}  // namespace desktop
