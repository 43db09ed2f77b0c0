// What the SDK has to promote: the icons and the push configuration. A phone's SDK brings them along; the desktop's
// fetches them from the studio's server. The Phone owns it.
//
//     <server>/sdk/icons.txt     the address of an icon's picture on each line, in icon order
//     <server>/sdk/push.xml      the push configuration
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/http.h"

namespace desktop {

/// Asks once, when it is made, and never waits: until an answer has come, and when it failed, there is nothing.
class PromoMaterial {
public:
    /// Nothing is asked without a server.
    explicit PromoMaterial(const std::string& server);

    int iconCount() { return int(icons().size()); }
    /// Empty for an index that has no icon.
    std::string iconUrl(int index);
    /// Empty until it has come.
    const std::string& pushConfig();

private:
    const std::vector<std::string>& icons();

    std::optional<engine::HttpRequest> iconsRequest_;
    std::optional<engine::HttpRequest> pushRequest_;
    std::vector<std::string> icons_;
    std::string pushConfig_;
};

}  // namespace desktop
