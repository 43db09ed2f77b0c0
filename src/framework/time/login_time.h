// Asking the time service what time it is.
#pragma once

#include <string>

#include "engine/scene/component.h"

/// Asks when it wakes, and records the day when the player leaves. The start-up scene owns it (<loginTime/>).
class LoginTime : public engine::Behaviour {
public:
    static std::string getServerTimeUrl();

    /// Sets GameTool::ServerTime from the answer. A failure changes nothing, and nothing is tried again.
    static engine::Routine requestServerTime();

private:
    void awake() override { startRoutine(requestServerTime()); }
    void onApplicationFocus(bool focused) override;
    void onApplicationPause(bool paused) override { onApplicationFocus(!paused); }
    void onApplicationQuit() override { onApplicationFocus(false); }
};
