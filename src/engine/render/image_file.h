// Pixels to and from the bytes of picture files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

namespace engine {

/// From PNG or JPEG, decoded only as the format that the bytes begin as; nothing when they are neither. A picture
/// larger than `within` is scaled down to fit it, in proportion, as it is decoded, so that no more than the image
/// library's own copy of it is ever held at full size. Several may be decoded at once, on different threads.
std::optional<Bitmap> decodeImage(std::string_view bytes, std::optional<PixelSize> within = std::nullopt);
/// The size that a PNG's or JPEG's header gives, read without decoding the picture; nothing when the bytes are
/// neither or the header is cut short. It is the size of what `decodeImage` decodes, since both tell the formats apart
/// by the same rule.
std::optional<PixelSize> pictureSize(std::string_view bytes);
/// Before a thread other than the main one ends, if it has decoded pictures: lets go of what was kept for it.
void endDecodingThread();

std::string encodePng(const Bitmap& bitmap);
/// For opaque pictures only, which then decode several times faster than as PNG. Quality runs from 0 to 100.
std::string encodeJpeg(const Bitmap& bitmap, int quality);

}  // namespace engine
