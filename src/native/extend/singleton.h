// The base of plain objects of which there is one.
#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/core/service.h"

namespace Zr::Extend {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void OnSingletonInit() {}
};

struct SingletonCreator {
    template <class T>
    static std::unique_ptr<T> CreateSingleton() {
        auto created = std::make_unique<T>();
        created->OnSingletonInit();
        return created;
    }
};

/// The instance lasts for the run.
template <class T>
class Singleton : public ISingleton {
public:
    /// When making it fails, the next access tries again.
    static T& Instance() {
        Stored& stored = Stored::get();
        const std::scoped_lock lock(stored.mLock);
        if (!stored.mInstance) stored.mInstance = SingletonCreator::CreateSingleton<T>();
        return *stored.mInstance;
    }

    /// Frees the instance.
    virtual void Dispose() { Stored::get().mInstance.reset(); }
    /// Only managers are set up this way; a plain singleton has `OnSingletonInit`.
    void init() { throw std::logic_error("not implemented"); }

private:
    struct Stored : engine::Service<Stored> {
        std::unique_ptr<T> mInstance;
        std::recursive_mutex mLock;
    };
};

}  // namespace Zr::Extend
