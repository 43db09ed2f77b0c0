// A sound asset. Its bundle and whatever plays it share it.
#pragma once

#include <string>

#include "engine/io/bundle.h"

namespace engine {

/// An MP3 file, still encoded. One that is no MP3 is a ContentError.
class AudioClip {
public:
    AudioClip(Bundle& bundle, const std::string& assetName);

    /// The asset's name without its extension.
    const std::string& name() const { return name_; }
    /// In seconds, without the silence that the encoder adds at both ends.
    double length() const { return length_; }
    const std::string& mp3() const { return mp3_; }

private:
    std::string name_;
    std::string mp3_;
    double length_;
};

/// The longest clip that content may hold: many times the release's longest, the music of 48 s.
inline constexpr double kLongestClipSeconds = 10 * 60;

/// Decodes the whole clip with the mixer's decoder, a buffer at a time and keeping none of it, so that what the mixer
/// could refuse later is refused now. Refuses, with a ContentError that names the bundle and the clip, one that does
/// not decode, is longer than kLongestClipSeconds, or that the mixer would decode whole by its header but that decodes
/// to clearly more than the header says.
void decodeInFull(const Bundle& bundle, const AudioClip& clip);

}  // namespace engine
