// What stands in for the Java side of a phone. The engine's Java bridge owns it.
#pragma once

#include <string>

#include "engine/io/java_bridge.h"

namespace desktop {

class Phone : public engine::JavaRuntime {
public:
    /// Attaches a new one to the running engine.
    static void attach(std::string channel);

    explicit Phone(std::string channel) : channel_(std::move(channel)) {}

    bool has(const engine::JavaObject& target) const override;
    engine::JavaValue call(const engine::JavaCall& call) override;

private:
    std::string channel_;
};

}  // namespace desktop
