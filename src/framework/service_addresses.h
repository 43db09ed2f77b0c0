// Where the publisher's web services are. The application fills this in before the first frame.
#pragma once

#include <string>

#include "engine/core/service.h"

/// Where the menus' outside links lead. One that engine::Links would not open has no button.
struct OutsideLinks {
    std::string site;
    std::string socialPage;
    std::string microblog;
    std::string videoChannel;
    /// Store pages.
    std::string freeEdition;
    std::string paidEdition;
    std::string moreGames;
};

/// Base addresses without a closing slash. A request to a service that has none is a bare path, which cannot leave
/// the machine.
struct ServiceAddresses : engine::Service<ServiceAddresses> {
    std::string resourceServer;
    std::string timeService;
    std::string scoreService;
    /// Proves to the score service that a report comes from the game. It is never written to the log.
    std::string scoreSecret;
    /// The studio's web server: its promotion of its other games.
    std::string promoService;
    OutsideLinks links;
};
