// The things of which a run of the game has exactly one.
#pragma once

#include <utility>

namespace engine {

/// Owns every Service made while it stands and frees them, last made first, when it goes. The Engine holds one, so a
/// second game in the same process (as in the tests) starts from nothing.
class ServiceScope {
public:
    ServiceScope();
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    static void atEnd(void (*release)());
};

/// Base of a one-per-run object: `T::get()` makes it on first use.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& get() {
        if (!instance_) {
            instance_ = new T;
            ServiceScope::atEnd([] { delete std::exchange(instance_, nullptr); });
        }
        return *instance_;
    }

    /// The service if it has been made: for destructors, which must not bring it back.
    static T* existing() { return instance_; }

protected:
    Service() = default;
    ~Service() = default;

private:
    static inline T* instance_ = nullptr;
};

}  // namespace engine
