// What whoever installs the game may set, in one optional JSON file. Every key is optional.
//
//     {
//         "channel": "common",
//         "resourceServer": "https://...", "timeService": "https://...", "promoService": "https://...",
//         "scoreService": "https://...", "scoreSecret": "...",
//         "links": {"site": "https://...", "socialPage": "...", "microblog": "...", "videoChannel": "...",
//                   "freeEdition": "...", "paidEdition": "...", "moreGames": "..."}
//     }
#pragma once

#include <filesystem>
#include <string>

#include "framework/service_addresses.h"

namespace app {

struct Settings {
    /// Throws a FatalError that names the file, and the line or key at fault.
    static Settings read(const std::filesystem::path& file);

    /// The store through which the game believes it was installed.
    std::string channel = "common";

    /// Base addresses, without a closing slash. Nothing is sent to a service that has none.
    std::string resourceServer;
    std::string timeService;
    std::string scoreService;
    std::string promoService;
    std::string scoreSecret;

    OutsideLinks links;
};

/// The game's folder under the user's XDG data folder.
std::filesystem::path defaultDataFolder();

/// The packed content, which lies beside the folder of the running program.
std::filesystem::path packagedContent();
/// The program that checks a downloaded set, which is built beside the game's programs.
std::filesystem::path checkProgram();

}  // namespace app
