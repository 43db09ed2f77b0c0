// Where the publisher's web services are. The application fills this in before the first frame.
#pragma once

#include <string>

#include "engine/core/service.h"

/// Base addresses without a closing slash. A request to a service that has none is a bare path, which cannot leave
/// the machine.
struct ServiceAddresses : engine::Service<ServiceAddresses> {
    std::string resourceServer;
    std::string timeService;
};
