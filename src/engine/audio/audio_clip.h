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

}  // namespace engine
