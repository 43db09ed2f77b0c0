#include "engine/audio/audio_clip.h"

#include <fmt/core.h>
#include <mpg123.h>

#include <optional>

#include "engine/core/errors.h"

namespace engine {
namespace {

/// Reads only the headers, with the decoder that the mixer uses, so the two agree on where a clip ends.
std::optional<double> lengthOf(const std::string& mp3) {
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_open_feed(decoder.get());
    mpg123_set_filesize(decoder.get(), off_t(mp3.size()));
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(mp3.data()), mp3.size());

    long rate = 0;
    if (mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) != MPG123_OK) return std::nullopt;
    return double(mpg123_length(decoder.get())) / double(rate);
}

}  // namespace

AudioClip::AudioClip(Bundle& bundle, const std::string& assetName)
    : name_(std::filesystem::path(assetName).stem()),
      mp3_(bundle.read(assetName)),
      length_(lengthOf(mp3_).value_or(0)) {
    if (length_ <= 0)
        throw ContentError(fmt::format("{}: \"{}\" is not an MP3 file", bundle.file().string(), assetName));
}

}  // namespace engine
