// Callbacks that know their owner, and lists of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// A function with an identity and, usually, an owner. Once the owner has been freed, calling it does nothing.
///
///     {this, &Shop::refresh}   equal to every other callback of this object and method
///     {this, [=] { ... }}      equal only to its own copies
///     [=] { ... }              the same, without an owner: it lives until it is removed
///
/// A handler may take all of `Args` or none.
template <class... Args>
class Callback {
    template <class F>
    static constexpr bool kCallable = std::is_invocable_v<F&, Args...> || std::is_invocable_v<F&>;

public:
    Callback() = default;

    template <class F>
    requires(!std::is_same_v<F, Callback> && kCallable<F>) Callback(F function) : target_(wrap(std::move(function))) {}

    template <class Owner, class Handler>
    Callback(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            target_ = wrap(std::bind_front(handler, owner));
            static_assert(sizeof handler <= sizeof target_->method);
            std::memcpy(target_->method.data(), &handler, sizeof handler);
        } else {
            target_ = wrap(std::move(handler));
        }
        target_->owner = owner->life();
        target_->ownerType = &typeid(*owner);
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return target_ && !(target_->owner && *target_->owner == Life::Freed); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto keptAlive = target_;  // The handler may overwrite this very callback.
        keptAlive->function(args...);
    }

    bool operator==(const Callback& other) const {
        if (target_ == other.target_) return true;
        return target_ && other.target_ && target_->method != Method{} && target_->method == other.target_->method &&
               target_->owner == other.target_->owner;
    }

    bool belongsTo(const Tracked& owner) const { return target_ && target_->owner == owner.life(); }
    /// The class of the owner, for developers' listings; null without an owner. Handlers have no names to tell.
    const std::type_info* ownerType() const { return target_ ? target_->ownerType : nullptr; }

private:
    using Method = std::array<void*, 2>;
    struct Target {
        std::function<void(Args...)> function;
        std::shared_ptr<const Life> owner;
        const std::type_info* ownerType = nullptr;
        Method method{};
    };

    template <class F>
    static std::shared_ptr<Target> wrap(F function) {
        if constexpr (std::is_invocable_v<F&, Args...>) {
            return std::make_shared<Target>(Target{std::move(function)});
        } else {
            return wrap([call = std::move(function)](Args...) mutable { call(); });
        }
    }

    std::shared_ptr<Target> target_;
};

using Action = Callback<>;

/// Callbacks in the order in which they joined.
template <class... Args>
class Listeners {
public:
    using Listener = Callback<Args...>;

    /// Adding a listener that is already there moves it to the end.
    void add(const Listener& listener) {
        remove(listener);
        listeners_.push_back(listener);
    }
    void remove(const Listener& listener) {
        std::erase_if(listeners_, [&](const Listener& each) { return !each || each == listener; });
    }
    /// Makes this the only listener.
    void set(const Listener& listener) { listeners_.assign(1, listener); }
    void clear() { listeners_.clear(); }
    bool empty() const {
        return std::none_of(listeners_.begin(), listeners_.end(), [](const Listener& each) { return bool(each); });
    }
    /// Those that a call would run, in order.
    std::vector<Listener> live() const {
        std::vector<Listener> live;
        std::copy_if(listeners_.begin(), listeners_.end(), std::back_inserter(live),
                     [](const Listener& each) { return bool(each); });
        return live;
    }

    /// Calls the listeners that stood when the call began, whatever they add or remove.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(listeners_)) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
