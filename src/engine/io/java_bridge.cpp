/*
 * Checks and forwards typed calls to the attached Java runtime, and queues messages for the scene
 * until deliver hands them out in the order sent.
 */
#include "engine/io/java_bridge.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

JavaReceiver* findReceiver(const std::string& object) {
    for (const auto& node : Scene::get().root().children()) {
        // The first active child of that name decides, even without a receiver; deeper nodes are
        // not searched.
        if (node->name == object && node->activeInScene()) return node->get<JavaReceiver>();
    }
    return nullptr;
}

}  // namespace

JavaObject JavaObject::ofClass(std::string name) {
    JavaObject object;
    object.className_ = std::move(name);
    return object;
}

bool JavaObject::exists() const {
    const auto& runtime = JavaBridge::get().runtime;
    return runtime && runtime->has(*this);
}

JavaValue JavaBridge::call(const JavaCall& call) {
    if (!call.target.exists()) throw JavaException("no Java object to call " + call.method + " on");
    JavaValue result = runtime->call(call);
    // A null always passes. Otherwise the alternatives must agree: an int where a bool was
    // expected throws.
    if (!std::holds_alternative<JavaNull>(result) && result.index() != call.emptyResult.index())
        throw JavaException("the Java method " + call.method + " has another result type");
    return result;
}

void JavaBridge::send(std::string object, std::string method, std::string text) {
    messages_.push_back({std::move(object), std::move(method), std::move(text)});
}

void JavaBridge::deliver() {
    // The queue is emptied first, so a message sent during delivery waits for the next deliver.
    for (const Message& message : std::exchange(messages_, {})) {
        guarded([&] {
            JavaReceiver* receiver = findReceiver(message.object);
            if (!receiver || !receiver->receive(message.method, message.text))
                logWarning("Nothing takes the native message {}.{}", message.object, message.method);
        });
    }
}

}  // namespace engine
