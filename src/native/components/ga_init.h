// Starts the analytics client. A scene owns it (<gaInit/>).
#pragma once

#include "engine/scene/component.h"

/// From its waking to the end of the run, every error and exception in the log is counted as the design event
/// "Exception". Their texts are not sent.
class GAInit : public engine::Component {
    void awake() override;
};
