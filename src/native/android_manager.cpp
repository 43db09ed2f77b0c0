#include "native/android_manager.h"

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "framework/event_manager.h"

namespace {

constexpr const char* kObjectName = "AndroidManager";

class ActivityReceiver : public engine::Component, public engine::JavaReceiver {
    bool receive(const std::string& method, const std::string& text) override {
        if (method != "PayCheckCallBack") return false;
        AndroidManager::PayCheckCallBack(text);
        return true;
    }
};

}  // namespace

void AndroidManager::Init() {
    const auto activity = engine::JavaObject::activity();
    get().m_curActivity = activity.exists() ? std::optional(activity) : std::nullopt;

    engine::Node& root = engine::Scene::get().root();
    if (root.find(kObjectName)) return;
    engine::Node& object = root.addChild(kObjectName);
    object.keptAcrossScenes = true;
    object.add<ActivityReceiver>();
}

void AndroidManager::PayCheckCallBack(Text param) {
    try {
        EventManager::GetInstance().DispatchEvent(param);
    } catch (const std::bad_variant_access&) {
        engine::logError("The SDK sent the event {} without the data that it needs", param);
    }
}

std::optional<std::string> AndroidManager::GetChannel() {
    std::optional<std::string> channel;
    if (const auto& activity = get().m_curActivity)
        engine::guarded([&] { channel = activity->call<std::string>("getChannel"); });
    return channel;
}

void AndroidManager::share(Text imagePath, Text title, Text content, Text url) {
    engine::JavaMap map{{"imagePath", imagePath}};
    for (const auto& entry : engine::JavaMap{{"title", title}, {"imageUrl", content}, {"url", url}}) {
        if (!entry.second.empty()) map.push_back(entry);
    }
    call("share", DicToMap(map));
}
