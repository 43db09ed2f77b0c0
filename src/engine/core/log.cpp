#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <system_error>

#include "engine/core/errors.h"
#include "engine/core/utf8.h"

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

/// Throws spdlog's exception when the file cannot be opened.
std::shared_ptr<spdlog::logger> openLogger(const std::filesystem::path& file) {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file, kLargestFile, kOlderFilesKept);
    auto logger = std::make_shared<spdlog::logger>("game", std::move(sink));
    logger->set_pattern("%Y-%m-%d %T.%e %l: %v");
    logger->flush_on(spdlog::level::info);
    // Lines that a full disk refuses are dropped. The saved game tells the player, once, when it matters.
    logger->set_error_handler([](const std::string&) {});
    return logger;
}

/// Characters that some readers take as a line break or as the start of an escape code: the C1 controls, NEL among
/// them, and the line and paragraph separators.
bool breaksTheRecord(char32_t character) {
    constexpr char32_t kFirstC1 = 0x80, kLastC1 = 0x9F, kLineSeparator = 0x2028, kParagraphSeparator = 0x2029;
    return (character >= kFirstC1 && character <= kLastC1) || character == kLineSeparator ||
           character == kParagraphSeparator;
}

}  // namespace

std::string escapedForLog(std::string_view text) {
    constexpr unsigned char kFirstNonAscii = 0x80;
    constexpr std::string_view kReplacement = "\uFFFD";
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        std::string_view rest = text.substr(1);
        if (byte == '\\') {
            escaped += "\\\\";
        } else if (byte == '\n') {
            escaped += "\\n";
        } else if (byte == '\r') {
            escaped += "\\r";
        } else if (byte == '\t') {
            escaped += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else if (byte < kFirstNonAscii) {
            escaped += char(byte);
        } else {
            rest = text;
            const char32_t character = takeCharacter(rest);
            const std::string_view spelling = text.substr(0, text.size() - rest.size());
            if (character == kReplacementCharacter && spelling != kReplacement) {
                // A byte that is no part of a character; those after it are read afresh.
                escaped += fmt::format("\\x{:02x}", byte);
                rest = text.substr(1);
            } else if (breaksTheRecord(character)) {
                escaped += fmt::format("\\u{:04x}", std::uint32_t(character));
            } else {
                escaped += spelling;
            }
        }
        text = rest;
    }
    return escaped;
}

bool appendStopToLog(const std::filesystem::path& file, std::string_view message) {
    // The folder would otherwise be made for the log alone, as when the error was that it could not be made.
    std::error_code failure;
    if (!std::filesystem::is_directory(file.parent_path(), failure)) return false;
    try {
        openLogger(file)->log(spdlog::level::critical, escapedForLog(message));
        return true;
    } catch (const spdlog::spdlog_ex&) {
        return false;
    }
}

void Log::openFile(const std::filesystem::path& file) {
    try {
        file_ = openLogger(file);
    } catch (const spdlog::spdlog_ex& failure) {
        fmt::print(stderr, "Playing without a log: {}\n", failure.what());
    }
}

void Log::write(LogLevel level, std::string_view text) {
    const std::string escaped = escapedForLog(text);
    if (file_) file_->log(fileLevel(level), escaped);
    if (level == LogLevel::Exception) {
        ++exceptionCount_;
        fmt::print(stderr, "Exception: {}\n", escaped);
    }
    if (std::exchange(notifying_, true)) return;
    guarded([&] { onLine(level, text); });
    notifying_ = false;
}

void reportException(const std::exception& exception) { Log::get().write(LogLevel::Exception, exception.what()); }

}  // namespace engine
