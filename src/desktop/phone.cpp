/*
 * Answers the Java calls that the game sends over the engine's bridge. The constructor fills a
 * table from method names to commands; call runs the command of that name, if there is one, and
 * then lets ask supply the result. Rewarded ads and payments open a sheet and return before the
 * player has answered it. The answer goes back later, as a message that the pressed button sends
 * to a named game object.
 */
#include "desktop/phone.h"

#include <fmt/core.h>

#include "engine/core/device.h"
#include "engine/core/errors.h"
#include "engine/io/files.h"
#include "engine/io/links.h"

namespace desktop {
using namespace engine;
namespace {

constexpr std::string_view kClasses[] = {"MyJar", "com.orvanta.game.AndroidBridge", "com.orvanta.game.Analytics"};

// A value of another type is refused like a missing one, since get_if converts nothing. The
// reference points into the call and lasts no longer than its arguments.
template <class T>
const T& argument(const JavaCall& call, size_t index) {
    const T* value = index < call.arguments.size() ? std::get_if<T>(&call.arguments[index]) : nullptr;
    if (!value) throw JavaException("no method " + call.method + " takes these arguments");
    return *value;
}

// The source is read whole before anything is written, so a missing one leaves the destination as
// it was.
void copyPackagedFile(const JavaCall& call) {
    const std::string& source = argument<std::string>(call, 0);
    const auto bytes = readFile(Device::get().assetsFolder / source);
    if (!bytes) throw JavaException(source + " is not packaged with the game");
    writeFile(argument<std::string>(call, 1), *bytes);
}

// Copies the three strings, because a button may run the action long after the call that made it
// has ended.
Action answer(const std::string& object, const std::string& method, const std::string& text) {
    return [=] { JavaBridge::get().send(object, method, text); };
}

// With pay id 7 a failure reads "PayFail$7"; a success carries the order's line, "payId|orderId",
// instead.
Action payAnswer(std::string_view kind, const auto& order) {
    return answer("ADManager", "PayCallBack", fmt::format("{}${}", kind, order));
}

bool isRewarded(std::string_view placement) { return placement.ends_with("_mfzs") || placement == "revive_video"; }

}  // namespace

void Phone::attach(PhoneOptions options) { JavaBridge::get().runtime = std::make_unique<Phone>(std::move(options)); }

// Members are built from options_, not from the parameter, which has been moved from by then. Many
// commands capture this, so the phone must stay at its address.
Phone::Phone(PhoneOptions options)
    : options_(std::move(options)),
      sheets_(options_.loadPackage),
      orders_(Device::get().dataFolder / "orders.txt"),
      analytics_(Device::get().dataFolder / "analytics.jsonl"),
      promo_(options_.promoService) {
    const auto page = [this](const char* component) {
        return [=, this] { sheets_.open({.component = component, .buttons = {{"close", {}}}}); };
    };

    on({"copyFile"}, copyPackagedFile);
    on({"openAd"}, [this](const JavaCall& call) { openAd(call); });
    on({"orderPay", "orderPayWithType"}, [this](const JavaCall& call) { orderPay(argument<int>(call, 0)); });
    // Orders that stay listed do no harm, whereas a failure here would keep the home screen from opening.
    on({"clearPayList"}, [this] { guarded([&] { orders_.clear(); }); });
    on({"openPrivacyPolicy", "privacyPolicy"}, page("PrivacyPolicy"));
    on({"openUserAgreement", "openUserAgreementByWeb", "openUserAgreementNoCompany"}, page("UserAgreement"));
    on({"openMoreGame"}, page("MoreGames"));
    on({"TJCustomEvent", "TjEvent", "TJEventValue", "TJPay", "TJPayAndBuy", "startLevel", "finishLevel", "failLevel",
        "onPageStart", "onPageEnd", "setFirstLaunchEvent", "designEvent", "OnIconClicked", "exposure"},
       [this](const JavaCall& call) { analytics_.record(call); });
    // What a promoted item leads to opens in the browser, if it is a web or store address.
    on({"openInnerUrl", "openMarket", "downloadApp"},
       [](const JavaCall& call) { Links::open(argument<std::string>(call, 0)); });
    on({"ShockPhone", "ShockPhoneTime", "shockPhone", "shockPhoneTime"}, [] { Device::get().vibrate(); });
    on({"ApplicationExit", "applicationExit"}, [] { Device::get().quitRequested = true; });
    // There are no accounts to log in to.
    on({"login"}, answer("SocialManager", "LoginCallBack", "false"));
    on({"getUserInfo"}, answer("SocialManager", "GetUserInfoCallBack", "{}#false"));
}

void Phone::on(std::initializer_list<const char*> methods, const Command& command) {
    for (const char* method : methods) commands_[method] = command;
}

bool Phone::has(const JavaObject& target) const {
    return target == JavaObject::activity() || std::ranges::count(kClasses, target.className()) > 0;
}

// The method's name alone decides, not the target. No name is both a command and one that ask
// knows, so a command's result is null.
JavaValue Phone::call(const JavaCall& call) {
    if (const auto command = commands_.find(call.method); command != commands_.end()) command->second(call);
    return ask(call);
}

JavaValue Phone::ask(const JavaCall& call) {
    const std::string& method = call.method;
    if (method == "getChannel") return options_.channel;
    if (method == "getVerName") return Device::get().applicationVersion;
    if (method == "getPayList") return orders_.unfulfilled();
    if (method == "isAdReady" || method == "isPayReady") return true;
    if (method == "GetIconCount") return promo_.iconCount();
    if (method == "GetIconURL") return promo_.iconUrl(argument<int>(call, 0));
    if (method == "nativeGetConfigString") return promo_.pushConfig();
    return JavaNull();
}

void Phone::openAd(const JavaCall& call) {
    // Recorded first, so that placements without a reward are counted too.
    analytics_.record(call);
    // Nothing hangs on an ad without a reward, so the player is spared it.
    const std::string& placement = argument<std::string>(call, 0);
    if (!isRewarded(placement)) return;
    const auto watched = [&](bool toTheEnd) {
        // Gives, for instance, "revive_video#true#0#test#desktop#video". The text is made here,
        // while placement is still valid.
        return answer("ADManager", "VideoCallBack", fmt::format("{}#{}#0#test#desktop#video", placement, toTheEnd));
    };
    sheets_.open({"Video", {{"placement", placement}}, {{"finish", watched(true)}, {"skip", watched(false)}}});
}

void Phone::orderPay(int payId) {
    const auto product = options_.findProduct(payId);
    // The second pair of parentheses sends the failure at once, without a sheet.
    if (!product) return payAnswer("PayFail", payId)();
    sheets_.open({"Payment",
                  {{"product", product->name}, {"price", fmt::format("¥{}.00", product->price)}},
                  {{"pay", [=, this] { pay(payId); }},
                   {"fail", payAnswer("PayFail", payId)},
                   {"cancel", payAnswer("PayCancel", payId)}}});
}

// Failure is assumed until the book returns, which it does only with the order on disk; the game
// is thus not told of a success that was not recorded. The message is sent outside guarded, apart
// from the booking's errors.
void Phone::pay(int payId) {
    Action outcome = payAnswer("PayFail", payId);
    guarded([&] { outcome = payAnswer("PaySuccess", orders_.pay(payId)); });
    outcome();
}

}  // namespace desktop
