/*
 * Appends each analytics call to a local file as one line of JSON, turning the Java values into
 * JSON through a visitor. The constructor sets a large file aside before the first event opens the
 * stream.
 */
#include "desktop/analytics_file.h"

#include <nlohmann/json.hpp>

#include "engine/core/clock.h"

namespace desktop {
using namespace engine;
using Json = nlohmann::ordered_json;
namespace {

// 1,048,576 bytes; a file of exactly this size is still kept in use.
constexpr std::uintmax_t kLargeFile = 1 << 20;

struct ToJson {
    Json operator()(JavaNull) const { return nullptr; }
    Json operator()(const JavaObject& object) const { return object.className(); }
    Json operator()(const JavaMap& map) const { return Json::object_t(map.begin(), map.end()); }
    Json operator()(const auto& plain) const { return plain; }
};

}  // namespace

AnalyticsFile::AnalyticsFile(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code failure;
    // For a missing file file_size returns the largest value and sets failure, so the size alone
    // would look too large.
    if (std::filesystem::file_size(file_, failure) > kLargeFile && !failure)
        std::filesystem::rename(file_, file_.string() + ".old", failure);
}

void AnalyticsFile::record(const JavaCall& call) {
    Json event = {{"time", Clock::get().unixTime()}, {"method", call.method}, {"arguments", Json::array()}};
    for (const JavaValue& argument : call.arguments) event["arguments"].push_back(std::visit(ToJson(), argument));
    // A failed open is tried again at the next event.
    if (!stream_.is_open()) stream_.open(file_, std::ios::app);
    // Invalid UTF-8 is replaced, where dump would otherwise throw.
    stream_ << event.dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
}

}  // namespace desktop
