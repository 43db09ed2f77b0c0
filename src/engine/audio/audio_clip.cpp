/*
 * Finds the length of an MP3 from its headers when a clip is made, and can later decode the clip
 * to its end to test that length. Both feed the bytes from memory to a quiet mpg123 decoder. The
 * constructor needs only the headers; decodeInFull counts the samples that really come out, and
 * throws as soon as a limit is passed or the decoder reports an error.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>
#include <mpg123.h>

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/errors.h"

namespace engine {
namespace {

using Decoder = std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)>;

/// What the decoder is given and gives back at a time.
constexpr size_t kFedBytes = 16 << 10, kDecodedBytes = 64 << 10;
/// A clip decodes to within a frame of what its header says, unless the header lies about how many frames follow it.
constexpr double kHeadersLeeway = 1;

Decoder quietDecoder() {
    Decoder decoder(mpg123_new(nullptr, nullptr), mpg123_delete);
    if (!decoder) throw std::bad_alloc();
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    return decoder;
}

/// Reads only the headers, with the decoder that the mixer uses, so the two agree on where a clip ends.
std::optional<double> lengthOf(const std::string& mp3) {
    const Decoder decoder = quietDecoder();
    mpg123_open_feed(decoder.get());
    // A decoder that is fed cannot see the file's size, which it needs to estimate the length when
    // no header states it.
    mpg123_set_filesize(decoder.get(), off_t(mp3.size()));
    mpg123_feed(decoder.get(), reinterpret_cast<const unsigned char*>(mp3.data()), mp3.size());

    long rate = 0;
    if (mpg123_getformat(decoder.get(), &rate, nullptr, nullptr) != MPG123_OK) return std::nullopt;
    // 88200 samples at 44100 Hz make 2 s. An error from mpg123_length is negative, and the
    // constructor's test catches it along with the 0 that stands for a missing format.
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

void decodeInFull(const Bundle& bundle, const AudioClip& clip) {
    const auto refuse = [&](const std::string& complaint) {
        throw ContentError(fmt::format("{}: the clip \"{}\" {}", bundle.file().string(), clip.name(), complaint));
    };
    // A clip that is kept whole may run 1 s over its header, so 2.5 s allows 3.5 s. A streamed one
    // is held only to the general limit.
    const bool keptWhole = clip.length() <= kLongestDecodedSeconds;
    const double longest = keptWhole ? clip.length() + kHeadersLeeway : kLongestClipSeconds;
    if (clip.length() > kLongestClipSeconds)
        refuse(fmt::format("is {:.0f} s long, more than the {:.0f} s that a clip may be", clip.length(),
                           kLongestClipSeconds));

    const Decoder decoder = quietDecoder();
    mpg123_open_feed(decoder.get());
    const auto* mp3 = reinterpret_cast<const unsigned char*>(clip.mp3().data());
    std::vector<unsigned char> decoded(kDecodedBytes);
    size_t fed = 0;
    long rate = 0;
    int channels = 0, encoding = 0;
    double samples = 0;
    for (;;) {
        size_t bytes = 0;
        const int status = mpg123_read(decoder.get(), decoded.data(), decoded.size(), &bytes);
        // Reported before the first samples, so the size of a sample is known when bytes are
        // counted: 65536 bytes of 16-bit stereo are 16384 samples.
        if (status == MPG123_NEW_FORMAT) mpg123_getformat(decoder.get(), &rate, &channels, &encoding);
        if (status == MPG123_ERR) {
            if (mpg123_errcode(decoder.get()) == MPG123_OUT_OF_MEM) throw std::bad_alloc();
            refuse(fmt::format("does not decode ({})", mpg123_strerror(decoder.get())));
        }
        // Whatever the decoder asks for next, what it gave is counted.
        if (bytes > 0 && channels > 0) samples += double(bytes) / (channels * mpg123_encsize(encoding));
        if (rate > 0 && samples / double(rate) > longest) {
            refuse(keptWhole ? fmt::format("decodes to more than the {:.2f} s that its header says", clip.length())
                             : fmt::format("decodes to more than the {:.0f} s that a clip may", longest));
        }
        // The loop ends at the decoder's own end, or when it wants more and all bytes have been
        // fed.
        if (status == MPG123_NEED_MORE && fed < clip.mp3().size()) {
            const size_t more = std::min(kFedBytes, clip.mp3().size() - fed);
            if (mpg123_feed(decoder.get(), mp3 + fed, more) == MPG123_OUT_OF_MEM) throw std::bad_alloc();
            fed += more;
        } else if (status != MPG123_OK && status != MPG123_NEW_FORMAT) {
            break;
        }
    }
    // Bytes without an MP3 frame can run out without an error, and yield nothing.
    if (samples == 0) refuse("does not decode");
}

}  // namespace engine
