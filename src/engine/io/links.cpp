/*
 * Decides by scheme and characters whether an address may leave the game, logs the decision, and
 * gives an accepted address to the launcher if one is set.
 */
#include "engine/io/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace engine {

bool Links::isOpenable(std::string_view address) {
    constexpr std::string_view kSchemes[] = {"http://", "https://", "market://", "itms-apps://"};
    const std::string lower = toLower(address);
    const auto leads = [&](std::string_view scheme) { return lower.starts_with(scheme) && lower != scheme; };
    // Spaces and control characters are refused anywhere; read as unsigned, the bytes of UTF-8
    // text stay above them.
    return std::ranges::any_of(kSchemes, leads) &&
           std::ranges::none_of(address, [](unsigned char each) { return each <= ' '; });
}

bool Links::open(const std::string& address) {
    const bool openable = isOpenable(address);
    logInfo("{} the link {}", openable ? "Opening" : "Refusing", address);
    if (openable && get().launcher) get().launcher(address);
    return openable;
}

void launchOnDesktop(const std::string& address) {
    std::string program = "xdg-open", argument = address;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The spawn call returns its error number instead of setting errno.
    if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ))
        return logWarning("{} did not start: {}", program, std::strerror(failure));
    // It may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace engine
