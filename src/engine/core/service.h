// The things of which a run of the game has exactly one.
#pragma once

#include <utility>
#include <vector>

namespace engine {

/// Owns every Service made while it stands and frees them, last made first, when it goes. The Engine holds one, so a
/// second game in the same process (as in the tests) starts from nothing. A scope made while another stands sets that
/// one's services aside until it goes, so that a game can read content as a fresh start would without touching its own.
class ServiceScope {
public:
    ServiceScope();
    ~ServiceScope();
    ServiceScope(const ServiceScope&) = delete;
    ServiceScope& operator=(const ServiceScope&) = delete;

    /// One service, as its scope sees it: how to free it, and how to put another in its place.
    struct Entry {
        void (*release)();
        void* (*exchange)(void* other);
    };
    static void atEnd(Entry entry);

private:
    std::vector<Entry> outer_;
    std::vector<void*> setAside_;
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
            ServiceScope::atEnd(
                {[] { delete std::exchange(instance_, nullptr); },
                 [](void* other) -> void* { return std::exchange(instance_, static_cast<T*>(other)); }});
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
