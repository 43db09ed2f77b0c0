// Facts about this release.
#pragma once

#include <string>

#include "framework/service_addresses.h"

namespace KV::Scripts::module::Game {

struct InitData {
    static constexpr const char* version = "1.0.0";

    /// The resource server keeps each release's content in a folder of its own.
    static std::string serverFolder() { return std::string("KV_8Ball/") + version; }
    static std::string CDNUrl() { return ServiceAddresses::get().resourceServer + "/" + serverFolder(); }
};

}  // namespace KV::Scripts::module::Game
