// Facts about this release.
#pragma once

namespace KV::Scripts::module::Game {

struct InitData {
    static constexpr const char* version = "1.0.0";
};

}  // namespace KV::Scripts::module::Game
