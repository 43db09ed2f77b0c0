#include "framework/time/login_time.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/io/http.h"
#include "framework/service_addresses.h"
#include "framework/time/game_tool.h"

namespace KV::Scripts::module::Game {
using namespace engine;
namespace {

constexpr double kTimeoutSeconds = 3;
/// The answer is a small object with the time in it. Each bracket of JSON costs dozens of bytes once parsed, so a
/// larger cap would let a few hundred kilobytes of brackets cost the game tens of megabytes.
constexpr std::size_t kLargestAnswer = 4 << 10;

}  // namespace

LoginTime::TimeJson::TimeJson(const std::string& body) {
    const auto answer = nlohmann::json::parse(body, nullptr, false);
    const auto field = answer.find("timestamp");
    if (field == answer.end()) return;
    if (field->is_string()) timestamp = trim(field->get<std::string>());
    if (field->is_number()) timestamp = field->dump();
}

std::optional<std::uint32_t> LoginTime::TimeJson::seconds() const {
    std::uint32_t value = 0;
    const char* end = timestamp.data() + timestamp.size();
    const auto parsed = std::from_chars(timestamp.data(), end, value);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(value) : std::nullopt;
}

std::string LoginTime::getServerTimeUrl() { return ServiceAddresses::get().timeService + "/common/getSystemTime"; }

Routine LoginTime::RequestTime() {
    const HttpRequest request(
        {.url = getServerTimeUrl(), .form = HttpForm(), .timeout = kTimeoutSeconds, .sizeLimit = kLargestAnswer});
    co_await request.finished();
    // A failure is common offline, and the day is then taken as unchanged; there is nothing to tell.
    const auto seconds = TimeJson(request.body()).seconds();
    if (!seconds) co_return;
    const DateTime time = GameTool::ConvertLongToDateTime(*seconds);
    GameTool::get().ServerTime = time;
    logInfo("当前服务器时间:{}", isoText(dateOf(time)));
}

void LoginTime::onApplicationFocus(bool focused) {
    if (!focused) GameTool::ConvertDateTimeToLong();
}

}  // namespace KV::Scripts::module::Game
