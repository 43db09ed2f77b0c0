// Lifetimes: objects that can be closed in the middle of their own code, and safe ways of remembering them.
#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/service.h"

namespace engine {

/// A disposed object has left the game but keeps its memory until the frame ends.
enum class Life { Live, Disposed, Freed };

/// Base of everything that a Handle can point to or that can own a Callback.
class Tracked {
public:
    Tracked() = default;
    virtual ~Tracked() { *life_ = Life::Freed; }
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    bool isDisposed() const { return *life_ != Life::Live; }
    std::shared_ptr<const Life> life() const { return life_; }

protected:
    void markDisposed() { *life_ = Life::Disposed; }

private:
    std::shared_ptr<Life> life_ = std::make_shared<Life>(Life::Live);
};

/// A pointer that may be kept beyond the frame: it turns empty when its object is disposed or freed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U>
    Handle(U* object) : object_(object), life_(object ? object->life() : nullptr) {}

    T* get() const { return life_ && *life_ == Life::Live ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

    /// Throws when the handle is empty.
    T& operator*() const {
        if (T* object = get()) return *object;
        throw std::logic_error("an object was used after it had gone");
    }
    T* operator->() const { return &**this; }

private:
    T* object_ = nullptr;
    std::shared_ptr<const Life> life_;
};

/// Keeps disposed objects in memory until the frame ends, so that code still running inside them is safe.
class Graveyard : public Service<Graveyard> {
public:
    void bury(std::unique_ptr<Tracked> object) { buried_.push_back(std::move(object)); }

    void clear() {
        // Destructors may bury more.
        while (!buried_.empty()) std::exchange(buried_, {}).clear();
    }

private:
    std::vector<std::unique_ptr<Tracked>> buried_;
};

}  // namespace engine
