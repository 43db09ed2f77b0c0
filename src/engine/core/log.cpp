#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>

#include "engine/core/errors.h"

namespace engine {
namespace {

constexpr std::size_t kLargestFile = 2 << 20;
constexpr std::size_t kOlderFilesKept = 1;

spdlog::level::level_enum fileLevel(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
        case LogLevel::Exception: break;
    }
    return spdlog::level::critical;
}

}  // namespace

void Log::openFile(const std::filesystem::path& file) {
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLargestFile, kOlderFilesKept);
        file_ = std::make_shared<spdlog::logger>("game", std::move(sink));
        file_->set_pattern("%Y-%m-%d %T.%e %l: %v");
        file_->flush_on(spdlog::level::info);
        // Lines that a full disk refuses are dropped. The saved game tells the player, once, when it matters.
        file_->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& failure) {
        fmt::print(stderr, "Playing without a log: {}\n", failure.what());
    }
}

void Log::write(LogLevel level, std::string_view text) {
    if (file_) file_->log(fileLevel(level), text);
    if (level == LogLevel::Exception) {
        ++exceptionCount_;
        fmt::print(stderr, "Exception: {}\n", text);
    }
    if (std::exchange(notifying_, true)) return;
    guarded([&] { onLine(level, text); });
    notifying_ = false;
}

void reportException(const std::exception& exception) { Log::get().write(LogLevel::Exception, exception.what()); }

}  // namespace engine
