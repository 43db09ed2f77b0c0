// The way out to the browser and the app store.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

struct Links : Service<Links> {
    /// Only web and store addresses are: any other scheme could start a program or read a file.
    static bool isOpenable(std::string_view address);
    /// False, with a line in the log, for an address that is not openable.
    static bool open(const std::string& address);

    /// Set by whatever hosts the engine. Without one, links are only logged.
    std::function<void(const std::string& address)> launcher;
};

/// A launcher that hands the address to the desktop as one argument, without a shell.
void launchOnDesktop(const std::string& address);

}  // namespace engine
