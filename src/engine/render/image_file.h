// Pixels to and from the bytes of picture files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// From PNG or JPEG; nothing when the bytes are neither.
std::optional<Bitmap> decodeImage(std::string_view bytes);

std::string encodePng(const Bitmap& bitmap);

}  // namespace engine
