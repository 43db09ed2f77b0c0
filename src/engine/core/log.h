// The game's log.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/service.h"

namespace spdlog {
class logger;
}

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

/// Every line goes to the log file and to the listeners. The game writes ordinary traces at error level, so only
/// exceptions reach the terminal. What reaches the file or the terminal is escaped as `escapedForLog` does; the
/// listeners are given the text as it was written.
class Log : public Service<Log> {
public:
    void openFile(const std::filesystem::path& file);
    void write(LogLevel level, std::string_view text);
    int exceptionCount() const { return exceptionCount_; }

    /// Lines that a listener itself writes are not passed to the listeners again.
    Listeners<LogLevel, std::string_view> onLine;

private:
    std::shared_ptr<spdlog::logger> file_;
    int exceptionCount_ = 0;
    bool notifying_ = false;
};

/// Text that cannot break out of its record: a backslash, a control character of any kind (a line feed, an escape
/// code, NUL), the C1 controls, the line and paragraph separators, and each byte that is not part of a UTF-8
/// character are written as escapes (\\, \n, \x1b, \u0085, \u2028, \xff), so that text from outside neither
/// starts a line of its own nor works the terminal or the editor that shows the log.
std::string escapedForLog(std::string_view text);

/// Adds one record to a log file that no game has open any more: the message of the error that stopped the game.
/// False if the file's folder is not there or the file cannot be opened; then nothing is written. A record that a full
/// disk refuses is dropped, as in the game.
bool appendStopToLog(const std::filesystem::path& file, std::string_view message);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log::get().write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log::get().write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    Log::get().write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
