// The portraits that the players of the legacy game choose from.
#pragma once

#include <fmt/core.h>

#include "engine/io/bundle.h"
#include "engine/render/picture.h"
#include "match/setup/table_settings.h"

namespace match {

inline constexpr const char* avatarNames[] = {"Alice",  "Jack", "Emily",    "David", "Anna",  "James",
                                              "Ashley", "Will", "Jennifer", "Adam",  "Player"};
/// Belongs to no set, and both players may have it.
constexpr int kNeutralAvatar = 10;

inline std::shared_ptr<const engine::Picture> avatarPicture(const TableSettings& settings, int avatar) {
    const std::string set = avatar == kNeutralAvatar ? "" : fmt::format("Set{}/", settings.avatarSetToUse);
    return engine::builtInResources().load<engine::Picture>(fmt::format("Avatars/{}{}", set, avatar));
}

inline std::shared_ptr<const engine::Picture> portraitOf(const TableSettings& settings, int player) {
    return avatarPicture(settings, settings.chosenAvatar.at(player));
}

}  // namespace match
