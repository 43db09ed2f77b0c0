// Asking the time service what time it is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.h"

namespace KV::Scripts::module::Game {

/// Asks when it wakes, and records the day when the player leaves. The start-up scene owns it (<loginTime/>).
class LoginTime : public engine::Behaviour {
public:
    /// The answer, such as {"timestamp": "1700000000"}.
    struct TimeJson {
        /// Empty when the body has none. A bare number is taken as its text.
        std::string timestamp;

        explicit TimeJson(const std::string& body);
        /// Seconds since 1970, when the timestamp is a number that fits.
        std::optional<std::uint32_t> seconds() const;
    };

    static std::string getServerTimeUrl();

    /// Sets GameTool::ServerTime from the answer. A failure changes nothing, and nothing is tried again.
    static engine::Routine RequestTime();

private:
    void awake() override { startRoutine(RequestTime()); }
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override { onApplicationFocus(!paused); }
    void onApplicationQuit() override { onApplicationFocus(false); }
};

}  // namespace KV::Scripts::module::Game
