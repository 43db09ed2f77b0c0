#include "engine/render/picture.h"

#include <fmt/core.h>

#include "engine/core/errors.h"
#include "engine/io/bundle.h"
#include "engine/io/element.h"
#include "engine/render/image_file.h"

namespace engine {
namespace {

/// The file's bytes, once its header has shown that it can be decoded within the caps: a small file can claim a huge
/// picture, and it is decoded only when first drawn.
std::string encodedPicture(const Bundle& bundle, const std::string& file) {
    std::string bytes = bundle.read(file);
    const std::optional<PixelSize> size = pictureSize(bytes);
    const auto refuse = [&](const std::string& complaint) {
        throw ContentError(fmt::format("{}: the picture \"{}\" {}", bundle.file().string(), file, complaint));
    };
    if (!size) refuse("is neither a PNG nor a JPEG file");
    if (size->x < 1 || size->y < 1) refuse(fmt::format("is {}x{} pixels, which no picture can be", size->x, size->y));
    if (size->x > kLongestPictureSide || size->y > kLongestPictureSide ||
        long(size->x) * size->y > kMostPicturePixels) {
        refuse(fmt::format("is {}x{} pixels, more than the {} on a side and {} in all that a picture may be", size->x,
                           size->y, kLongestPictureSide, kMostPicturePixels));
    }
    return bytes;
}

}  // namespace

Picture::Picture(Bundle& bundle, const std::string& name)
    : texture(std::make_shared<Texture>(encodedPicture(bundle, name + (bundle.has(name + ".jpg") ? ".jpg" : ".png")))) {
    const Element measures = Element::parse(bundle.read(name + ".picture"), name);
    size = measures.get<Vec2>("size");
    if (const auto from = measures.find<Vec2>("stretchFrom"))
        stretch = {*from, measures.get<Vec2>("stretchTo") - *from};
}

bool Picture::existsIn(const Bundle& bundle, const std::string& name) { return bundle.has(name + ".picture"); }

}  // namespace engine
