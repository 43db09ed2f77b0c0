// A player on a phone whose Java side only takes notes and gives the results that a test has set.
#pragma once

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/java_bridge.h"
#include "framework/player_fixture.h"
#include "framework/resources/ui_package_loader.h"
#include "native/ads/ad_manager.h"
#include "native/android_manager.h"

// The engine asks `has` about a target and sends its calls to `call`, which notes each one as text
// and answers from `results`.
class NotingJava : public engine::JavaRuntime {
public:
    // Answers for the targets without a class name, which are noted as "activity"; `hasClasses`
    // answers for those whose name starts with `kPackage`.
    bool hasActivity = true;
    bool hasClasses = true;
    // Keyed by the method's name alone, so two classes with a method of the same name share one
    // answer. A method without an entry gets a default JavaValue.
    std::map<std::string, engine::JavaValue> results = {{"getChannel", "huawei"}, {"isAdReady", true}};
    engine::Callback<const std::string&> onCall;

    /// The calls since it was last asked, such as "AndroidBridge.isAdReady('pause'):bool".
    std::vector<std::string> takeCalls() { return std::exchange(calls_, {}); }

    bool has(const engine::JavaObject& target) const override {
        return target.className().empty() ? hasActivity : hasClasses && target.className().starts_with(kPackage);
    }

    engine::JavaValue call(const engine::JavaCall& call) override {
        // Indexed by the alternative that `emptyResult` holds, so the order must match the
        // alternatives of JavaValue.
        constexpr const char* kResultTypes[] = {"",        ":bool",   ":int", ":long",    ":float",
                                                ":double", ":String", ":Map", ":String[]"};
        std::vector<std::string> arguments;
        for (const auto& argument : call.arguments) arguments.push_back(std::visit(Literal(), argument));
        calls_.push_back(fmt::format("{}.{}({}){}", Literal()(call.target), call.method, engine::join(arguments, ", "),
                                     kResultTypes[call.emptyResult.index()]));
        // Runs once the call is noted but before its result is looked up, so a listener can still
        // set the answer to this very call.
        onCall(call.method);
        return results[call.method];
    }

private:
    static constexpr std::string_view kPackage = "com.orvanta.game.";

    struct Literal {
        std::string operator()(engine::JavaNull) const { return "null"; }
        std::string operator()(bool value) const { return fmt::to_string(value); }
        std::string operator()(int value) const { return fmt::to_string(value); }
        // The suffixes tell apart numbers that would otherwise print alike: 5 is an int, 5L a
        // long.
        std::string operator()(std::int64_t value) const { return fmt::format("{}L", value); }
        std::string operator()(float value) const { return fmt::format("{}f", value); }
        std::string operator()(double value) const { return fmt::format("{}d", value); }
        std::string operator()(const std::string& text) const { return "'" + text + "'"; }
        std::string operator()(const engine::JavaStrings& texts) const { return "[" + engine::join(texts, ", ") + "]"; }
        std::string operator()(const engine::JavaMap& map) const { return Zr::AnswerFields(map).ToString(); }
        std::string operator()(const engine::JavaObject& object) const {
            return object.className().empty() ? "activity" : object.className().substr(kPackage.size());
        }
    };

    std::vector<std::string> calls_;
};

struct SdkFixture : PlayerFixture {
    SdkFixture() { connect(); }
    // The listener that `connect` adds holds `this`, so it must not outlive the fixture.
    ~SdkFixture() override { engine::Log::get().onLine.clear(); }

    /// Starts the game again from what had reached the disk.
    void kill() {
        // `connect` installs a fresh NotingJava, so results set before a kill are gone and must be
        // set again after it. `received` and `log` belong to the fixture and carry over.
        restart();
        load();
        connect();
    }

    /// The SDK answers, and a frame runs.
    void answer(std::string object, std::string method, std::string text) {
        // Tests that want several answers within one frame send them through the bridge themselves
        // and run the frame afterwards.
        engine::JavaBridge::get().send(std::move(object), std::move(method), std::move(text));
        frame();
    }

    static Zr::ADManager& ads() { return *Zr::ADManager::Instance(); }

    // Owned by the bridge's `runtime`; `connect` renews this pointer together with it.
    NotingJava* java = nullptr;
    /// The reward texts of the popups that purchases have opened.
    std::vector<std::string> received;
    std::string log;

private:
    void connect() {
        // Installed before the managers start, so that whatever they ask of Java at their start is
        // noted too.
        engine::JavaBridge::get().runtime.reset(java = new NotingJava);
        engine::Log::get().onLine.add([this](engine::LogLevel, std::string_view line) { (log += line) += '\n'; });
        Zr::PurchasePopups::get().openReceived = [this](const std::string& rewards) { received.push_back(rewards); };
        UIPackageLoader::AddPackage("CommonUI");
        AndroidManager::Init();
        ads().InitPay();
    }
};
