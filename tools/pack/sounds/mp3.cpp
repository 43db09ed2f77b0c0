/*
 * Encodes a finished stereo signal as an MP3 at a constant 192 kilobits per second, wholly in
 * memory and one signal at a time. The signal needs at least one frame, because its first one is
 * addressed directly.
 */
#include "pack/sounds/mp3.h"

#include <lame/lame.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace pack {
namespace {

constexpr int kKilobitsPerSecond = 192;
/// LAME asks for this much room beyond 1.25 bytes a frame.
constexpr size_t kSpareBytes = 7200;

size_t checked(int result) {
    if (result < 0) throw std::runtime_error("the MP3 encoder failed with code " + std::to_string(result));
    return size_t(result);
}

}  // namespace

std::string encodeMp3(const Signal& signal) {
    // Every new encoder rewrites tables that all of them share.
    static std::mutex oneAtATime;
    // Declared before the encoder, so the encoder is closed before the lock is released.
    const std::scoped_lock lock(oneAtATime);

    const std::unique_ptr<lame_global_flags, int (*)(lame_t)> encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), kSampleRate);
    lame_set_out_samplerate(encoder.get(), kSampleRate);
    lame_set_brate(encoder.get(), kKilobitsPerSecond);
    checked(lame_init_params(encoder.get()));

    // One second is 44100 frames, so 55125 bytes, plus the spare room once for encoding and once
    // for the flush.
    std::vector<unsigned char> bytes(signal.size() * 5 / 4 + 2 * kSpareBytes);
    size_t size = checked(lame_encode_buffer_interleaved_ieee_float(
        encoder.get(), &signal.front().x, int(signal.size()), bytes.data(), int(bytes.size())));
    size += checked(lame_encode_flush(encoder.get(), bytes.data() + size, int(bytes.size() - size)));
    // The length and padding are known only after the flush. This overwrites the frame reserved
    // for them at the front, so `size` stays as it is.
    lame_get_lametag_frame(encoder.get(), bytes.data(), size);
    return {bytes.begin(), bytes.begin() + std::ptrdiff_t(size)};
}

}  // namespace pack
