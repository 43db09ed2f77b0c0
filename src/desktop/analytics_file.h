// Where analytics end up on a desktop: a file that never leaves the machine. The Phone owns it.
//
// Each event is a line of JSON:
//
//     {"time":1767225600,"method":"TJCustomEvent","arguments":["Level_pve",{"pve_Number":"3"}]}
#pragma once

#include <filesystem>
#include <fstream>

#include "engine/io/java_bridge.h"

namespace desktop {

/// Events that cannot be written are dropped: they are not worth troubling the player.
class AnalyticsFile {
public:
    /// A file that has grown large is set aside, in place of the one that was set aside before.
    explicit AnalyticsFile(std::filesystem::path file);

    void record(const engine::JavaCall& call);

private:
    std::filesystem::path file_;
    std::ofstream stream_;
};

}  // namespace desktop
