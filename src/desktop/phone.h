// What stands in for the Java side of a phone: the activity, the SDK and the file copier. The engine's Java bridge
// owns it. Nothing is charged and nothing leaves the machine.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "desktop/analytics_file.h"
#include "desktop/order_book.h"
#include "desktop/promo_material.h"
#include "desktop/sheets.h"
#include "engine/io/java_bridge.h"

namespace desktop {

/// What a store shows of a pay id.
struct Product {
    std::string name;
    /// In yuan.
    int price = 0;
};

struct PhoneOptions {
    std::string channel;
    /// The studio's web server, from which the SDK's cross-promotion material comes; none without it.
    std::string promoService;
    Sheets::PackageLoader loadPackage;
    /// An order of a pay id that it does not know fails.
    std::function<std::optional<Product>(int payId)> findProduct;
};

/// A method for which a desktop has no counterpart does nothing, and gives an empty result.
class Phone : public engine::JavaRuntime {
public:
    /// Attaches a new one to the running engine.
    static void attach(PhoneOptions options);

    explicit Phone(PhoneOptions options);

    bool has(const engine::JavaObject& target) const override;
    engine::JavaValue call(const engine::JavaCall& call) override;

private:
    using Command = engine::Callback<const engine::JavaCall&>;

    /// The methods that have a result; null for any other.
    engine::JavaValue ask(const engine::JavaCall& call);
    /// Says what those methods do.
    void on(std::initializer_list<const char*> methods, const Command& command);

    void openAd(const engine::JavaCall& call);
    void orderPay(int payId);
    void pay(int payId);

    PhoneOptions options_;
    Sheets sheets_;
    OrderBook orders_;
    AnalyticsFile analytics_;
    PromoMaterial promo_;
    std::map<std::string, Command> commands_;
};

}  // namespace desktop
