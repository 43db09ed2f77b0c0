// The desktop's record of payments, on real files in the data folder.
#include <gmock/gmock.h>

#include "desktop/order_book.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "support/test_engine.h"

namespace {
using namespace engine;
using desktop::OrderBook;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Orders : testing::Test, TestEngine {
    Orders() {
        // A fixed time makes the order ids predictable: each holds the time and then a running
        // number, as in test-1000-1.
        Clock::get().setUnixTime(1000);
        Log::get().onLine.add([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
    }

    std::filesystem::path file() const { return dataFolder() / "orders.txt"; }
    std::filesystem::path kept(const std::string& suffix) const { return dataFolder() / ("orders.txt" + suffix); }

    std::vector<std::string> warnings;
};

TEST_F(Orders, ABookAsItIsWrittenIsReadAndKeptInPlace) {
    // The first line of a book is the last number given out, and each line after it is an
    // unfulfilled order, product first. So "5" alone is followed by number 6, and an empty book by
    // number 1.
    const struct {
        const char* saved;
        std::vector<std::string> unfulfilled;
        const char* next;
    } cases[] = {
        {"", {}, "4|test-1000-1"},
        {"5\n", {}, "4|test-1000-6"},
        {"3\n1|test-900-2\n2|test-950-3", {"1|test-900-2", "2|test-950-3"}, "4|test-1000-4"},
    };
    for (const auto& c : cases) {
        writeFile(file(), c.saved);
        OrderBook book(file());
        EXPECT_EQ(book.unfulfilled(), c.unfulfilled) << c.saved;
        EXPECT_EQ(book.pay(4), c.next) << c.saved;
    }
    EXPECT_FALSE(std::filesystem::exists(kept(".unreadable")));
    EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Orders, ABookThatCannotBeReadIsKeptBesideItWithAWarningAndANewOneBegins) {
    using namespace std::string_literals;
    // In turn: a sound book with zero bytes after it, one without its first line, one cut off in
    // the middle of an order, and a file of another kind.
    const std::string damaged[] = {
        "2\n1|test-900-2\n"s + std::string(12, '\0'),
        "1|test-900-1\n",
        "2\n1|test-900-2\n1|",
        "\x89PNG\r\n\x1a\n",
    };
    for (size_t at = 0; at < std::size(damaged); ++at) {
        SCOPED_TRACE(at);
        writeFile(file(), damaged[at]);
        warnings.clear();
        OrderBook book(file());
        EXPECT_THAT(book.unfulfilled(), IsEmpty());
        // The first copy has no number and the next ones count from 2, so the fourth damaged book
        // ends up in ".unreadable.4".
        const std::filesystem::path copy = kept(at == 0 ? ".unreadable" : ".unreadable." + std::to_string(at + 1));
        EXPECT_EQ(readFile(copy), damaged[at]);
        EXPECT_THAT(warnings, ElementsAre(HasSubstr(file().string())));

        EXPECT_EQ(book.pay(3), "3|test-1000-1");
        // The new book starts its numbers again, and the payment is in the file as soon as pay
        // returns.
        EXPECT_EQ(readFile(file()), "1\n3|test-1000-1");
        std::filesystem::remove(file());
    }
    EXPECT_EQ(readFile(kept(".unreadable")), damaged[0]) << "an earlier copy is never written over";
}

TEST_F(Orders, OnceNineAreKeptAnotherStaysInPlaceAndNothingCanBePaid) {
    for (int copy = 1; copy <= 9; ++copy) {
        writeFile(file(), "damaged " + std::to_string(copy));
        // Making the book is enough to move the damaged file aside.
        const OrderBook book(file());
    }
    EXPECT_EQ(readFile(kept(".unreadable.9")), "damaged 9");
    writeFile(file(), "damaged 10");
    warnings.clear();
    OrderBook book(file());
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(file().string())));
    // With no name left for a copy, the damaged file stays where it is. Paying has to fail,
    // because booking the order would write over it, and clear must leave it alone too.
    EXPECT_THROW(book.pay(1), std::runtime_error);
    book.clear();
    EXPECT_EQ(readFile(file()), "damaged 10");
    EXPECT_FALSE(std::filesystem::exists(kept(".unreadable.10")));
}

}  // namespace
