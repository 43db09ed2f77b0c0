// The way to the Java side of the application, and the way back.
//
//     JavaObject::activity().call("orderPay", payId);
//     const bool ready = JavaObject::ofClass("com.example.Ads").call<bool>("isAdReady", "banner");
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace engine {

/// Crosses as a new java.util.HashMap, filled in this order.
using JavaMap = std::vector<std::pair<std::string, std::string>>;
using JavaStrings = std::vector<std::string>;
using JavaNull = std::monostate;

/// What a call throws when the method is missing or has itself thrown.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The current activity, with its instance methods, or a class, with its static ones.
class JavaObject {
public:
    static JavaObject activity() { return {}; }
    static JavaObject ofClass(std::string name);

    /// Empty for the activity.
    const std::string& className() const { return className_; }
    /// Never while no runtime is attached.
    bool exists() const;

    /// `Result` is void, bool, int, std::string or JavaStrings. A null text or array comes back empty.
    template <class Result = void, class... Arguments>
    Result call(std::string method, const Arguments&... arguments) const;

    bool operator==(const JavaObject&) const = default;

private:
    std::string className_;
};

using JavaValue =
    std::variant<JavaNull, bool, int, std::int64_t, float, double, std::string, JavaMap, JavaStrings, JavaObject>;

struct JavaCall {
    JavaObject target;
    std::string method;
    std::vector<JavaValue> arguments;
    /// The empty value of the type that the caller expects; null for a void method.
    JavaValue emptyResult;
};

/// All that a platform supplies. A phone does it with JNI.
class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;

    virtual bool has(const JavaObject& target) const = 0;
    virtual JavaValue call(const JavaCall& call) = 0;
};

/// A component that takes messages from the Java side.
class JavaReceiver {
public:
    /// False when it has no such method.
    virtual bool receive(const std::string& method, const std::string& text) = 0;

protected:
    ~JavaReceiver() = default;
};

/// Owns the platform's runtime and carries its messages to the scene. Main thread only.
class JavaBridge : public Service<JavaBridge> {
public:
    std::unique_ptr<JavaRuntime> runtime;

    /// The result is null or of the expected type; anything else is a JavaException.
    JavaValue call(const JavaCall& call);

    /// Calls `method` on the top-level scene object of that name, at the next `deliver`.
    void send(std::string object, std::string method, std::string text);
    /// The Java side's turn in a frame. A message that nobody takes is logged, without its text, and dropped.
    void deliver();

private:
    struct Message {
        std::string object;
        std::string method;
        std::string text;
    };

    std::deque<Message> messages_;
};

template <class Result, class... Arguments>
Result JavaObject::call(std::string method, const Arguments&... arguments) const {
    JavaCall request{*this, std::move(method), {JavaValue(arguments)...}};
    if constexpr (std::is_void_v<Result>) {
        JavaBridge::get().call(request);
    } else {
        request.emptyResult = Result();
        const JavaValue result = JavaBridge::get().call(request);
        return std::holds_alternative<JavaNull>(result) ? Result() : std::get<Result>(result);
    }
}

}  // namespace engine
