#include "native/components/ga_init.h"

#include "engine/core/log.h"
#include "engine/io/java_bridge.h"

using namespace engine;

namespace {

/// Outlives the scene that started it. A build without the client's Java class reports nothing.
class AnalyticsClient : public Service<AnalyticsClient>, public Tracked {
public:
    void start() {
        if (!client_.exists()) return;
        client_.call("initialize");
        Log::get().onLine.add({this, &AnalyticsClient::onLogLine});
    }

private:
    void onLogLine(LogLevel level, std::string_view /*text*/) {
        if (level == LogLevel::Error || level == LogLevel::Exception) client_.call("designEvent", "Exception");
    }

    JavaObject client_ = JavaObject::ofClass("com.orvanta.game.Analytics");
};

}  // namespace

void GAInit::awake() {
    logInfo("GA 初始化");
    AnalyticsClient::get().start();
}
