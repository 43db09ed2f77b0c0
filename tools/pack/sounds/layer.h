// One ingredient of an instrument: a sine wave, or a band of noise. Its times are always seconds.
//
//     <tone ratio="2" decay="0.5" fm="1.2" fmRatio="1" fmDecay="2" tremolo="0.2" tremoloHz="5"/>
//     <noise hz="3000" q="1" decay="0.02"/>
//
// hz, ratio        its frequency: "hz" plus "ratio" times the note's pitch
// gain, pan        added to the track's
// attack, decay    the time in which it rises, and that in which it then falls by 60 dB
// release          the same fall once the note has ended; without it, the layer rings on
// from, glide      it starts at "from" times its frequency, and has arrived after "glide"
// fm...            a second sine bends the tone's phase by this many radians, which adds overtones that die away
// tremolo...       the share of its level that wavers
// q                how narrow the band is
#pragma once

#include "engine/core/random.h"
#include "pack/sounds/score.h"

namespace pack {

class Layer {
public:
    explicit Layer(const engine::Element& data);

    double pan() const { return pan_; }
    /// From the note's start until it has died away.
    std::vector<float> play(const Note& note, engine::RandomStream& random) const;

private:
    template <class Wave>
    std::vector<float> shape(Wave wave, const Note& note, double frequency) const;

    bool isNoise_;
    double hz_;
    double ratio_;
    double level_;
    double pan_;
    double attack_;
    double decay_;
    std::optional<double> release_;
    double from_;
    double glide_;
    double tremolo_;
    double tremoloHz_;

    double fm_ = 0;
    double fmRatio_ = 1;
    double fmDecay_ = 1;
    double q_ = 1;
};

}  // namespace pack
