// The base of the SDK's managers: one scene object for each service area, to which the SDK can send its answers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/io/java_bridge.h"
#include "engine/scene/scene.h"

namespace Zr::Extend {

/// The base of an area's interface, whose operations do nothing until a platform overrides them.
class PlatformInterface {
public:
    virtual ~PlatformInterface() = default;
    virtual void init() {}
};

/// What a manager does once it holds the platform's implementation of its area's interface I.
template <class I>
class SingletonInterface {
public:
    virtual void init() = 0;

protected:
    ~SingletonInterface() = default;
};

struct SingletonInterfaceExtend {
    /// Every build talks to Java; away from a phone it is the Java side that is stood in for.
    template <class Android, class I>
    static void AssemblyCreate(std::unique_ptr<I>& mInterface) {
        engine::logInfo("AssemblyCreate platform=ANDROID");
        mInterface = std::make_unique<Android>();
        mInterface->init();
    }
};

/// The manager T holds the implementation `Android` of its area's interface I. Its object is named `T::kTag` and
/// "Manager", and the scene keeps it until the application ends.
template <class T, class I, class Android>
class MonoSingleton : public engine::Behaviour, public engine::JavaReceiver, public SingletonInterface<I> {
public:
    /// Made on first use; empty once the application has destroyed it.
    static engine::Handle<T> Instance() {
        Stored& stored = Stored::get();
        if (!stored.mInstance && !stored.applicationIsQuitting) {
            stored.mInstance = &findOrAdd();
            MonoSingleton& manager = *stored.mInstance;
            manager.node().keptAcrossScenes = true;
            manager.mTag = T::kTag;
            SingletonInterfaceExtend::AssemblyCreate<Android>(manager.mInterface);
            manager.init();
        }
        return stored.mInstance;
    }

    /// The area, such as "AD"; empty until the manager is made.
    std::string mTag;

    bool receive(const std::string& /*method*/, const std::string& /*text*/) override { return false; }

protected:
    struct Answer {
        std::string_view method;
        void (T::*handler)(const std::string&);
    };

    /// For `receive`: hands the text to the handler that is listed under the method's name.
    bool route(const std::string& method, const std::string& text, std::initializer_list<Answer> answers) {
        const auto answer = std::ranges::find(answers, method, &Answer::method);
        if (answer == answers.end()) return false;
        (static_cast<T*>(this)->*answer->handler)(text);
        return true;
    }

    void init() override {}

    void onDestroy() override {
        engine::logInfo("OnDestroy~~~~~~~");
        Stored::get().applicationIsQuitting = true;
    }

    std::unique_ptr<I> mInterface;

private:
    struct Stored : engine::Service<Stored> {
        engine::Handle<T> mInstance;
        bool applicationIsQuitting = false;
    };

    static void collect(const engine::Node& node, std::vector<T*>& found) {
        if (T* manager = node.get<T>()) found.push_back(manager);
        for (const auto& child : node.children()) collect(*child, found);
    }

    static T& findOrAdd() {
        engine::Node& root = engine::Scene::get().root();
        std::vector<T*> found;
        collect(root, found);
        if (found.size() > 1) engine::logError("More than 1!");
        if (!found.empty()) return *found.front();

        const std::string name = std::string(T::kTag) + "Manager";
        engine::logInfo("Instance Name: {}", name);
        engine::Node* object = root.find(name);
        return (object ? *object : root.addChild(name)).template add<T>();
    }
};

}  // namespace Zr::Extend
