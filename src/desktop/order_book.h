// The SDK's record of payments that the game has not yet fulfilled. The Phone owns it.
//
// Its file has the number of payments ever made on the first line, then a line "payId|orderId" for each open order.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

/// It is apart from the game's saved data, as a store's record would be. A change is on disk when its call returns, or
/// the call throws and nothing has changed.
class OrderBook {
public:
    /// A file that cannot be read as a book is kept beside it as FILE.unreadable, or the first free of
    /// FILE.unreadable.2 to FILE.unreadable.9, and the book starts empty. With all of those taken it stays in place,
    /// and every payment fails rather than write over it.
    explicit OrderBook(std::filesystem::path file);

    /// Books a payment under a new order id, and returns its line.
    std::string pay(int payId);
    const std::vector<std::string>& unfulfilled() const { return unfulfilled_; }
    void clear();

private:
    static constexpr int kUnreadableKept = 9;

    void keepUnreadable();
    void save(int payments, std::vector<std::string> unfulfilled);

    std::filesystem::path file_;
    bool keptInPlace_ = false;
    int payments_ = 0;
    std::vector<std::string> unfulfilled_;
};

}  // namespace desktop
