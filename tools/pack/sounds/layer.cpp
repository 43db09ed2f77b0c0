/*
 * Synthesises one layer of an instrument as mono samples. The constructor reads and checks the
 * attributes; play() works out a note's frequency, picks a sine or filtered noise as the wave, and
 * hands it to shape(), which calls it once a sample and applies glide, attack, decay, release and
 * tremolo. Running state lives in the wave's own copy, so a Layer can play many notes, while noise
 * draws from the caller's random stream.
 */
#include "pack/sounds/layer.h"

#include <algorithm>
#include <numbers>

#include "pack/sounds/signal.h"

namespace pack {
namespace {

using std::numbers::pi;

constexpr double kRadiansPerHz = 2 * pi / kSampleRate;
constexpr double kHighestHz = 18000;
/// A layer ends when it has fallen by 66 dB.
constexpr double kInaudible = 0.0005;
/// Short enough for a click.
constexpr double kDefaultAttack = 0.0002;

struct Tone {
    double fm;
    double fmRatio;
    double fmFall;
    double phase = 0;

    // The phase is summed sample by sample rather than computed from the time, so a gliding
    // frequency bends the wave without a jump.
    double operator()(double hz) {
        const double sample = std::sin(phase + (fm > kInaudible ? fm * std::sin(phase * fmRatio) : 0));
        phase += hz * kRadiansPerHz;
        fm *= fmFall;
        return sample;
    }
};

/// A state-variable filter that leaves the middle of its band as it is.
struct BandPass {
    double bandState = 0;
    double lowState = 0;

    // `cutoff` is the tangent that Noise works out, not hertz. Dividing by `q` brings the middle
    // of the band back to a gain of 1.
    double operator()(double sample, double cutoff, double q) {
        const double band = (bandState + cutoff * (sample - lowState)) / (1 + cutoff * (cutoff + 1 / q));
        bandState = 2 * band - bandState;
        lowState += 2 * cutoff * band;
        return band / q;
    }
};

/// White noise, filtered twice so that a low thud carries no hiss, and about as loud as a tone whatever its width.
struct Noise {
    engine::RandomStream& random;
    double q;
    BandPass first{};
    BandPass second{};

    double operator()(double hz) {
        // The tangent runs off to infinity at half the sample rate, which a glide from above could
        // reach; hence the cap.
        const double cutoff = std::tan(std::min(hz, kHighestHz) * kRadiansPerHz / 2);
        // Uniform noise has a mean square of 1/3, which the 3 makes up for. The rest offsets the
        // bandwidth: four times the `q` makes the input twice as strong.
        const double white = random.uniform(-1, 1) * std::sqrt(3 * q / cutoff);
        return second(first(white, cutoff, q), cutoff, q);
    }
};

}  // namespace

// Members are initialised in the order of their declaration, so `decay_` must stay declared ahead
// of `glide_`, which falls back on it.
Layer::Layer(const engine::Element& data)
    : isNoise_(data.tag == "noise"),
      hz_(data.get("hz", 0.0)),
      ratio_(data.get("ratio", 0.0)),
      level_(fromDecibels(data.get("gain", 0.0))),
      pan_(data.get("pan", 0.0)),
      attack_(positive(data, "attack", kDefaultAttack)),
      decay_(positive(data, "decay", 1)),
      from_(positive(data, "from", 1)),
      glide_(positive(data, "glide", decay_)),
      tremolo_(data.get("tremolo", 0.0)),
      tremoloHz_(positive(data, "tremoloHz", 5)) {
    if (hz_ <= 0 && ratio_ <= 0) data.fail("<" + data.tag + "> needs \"hz\" or \"ratio\"");
    if (data.has("release")) release_ = positive(data, "release", 1);
    if (isNoise_) {
        q_ = positive(data, "q", 1);
    } else {
        fm_ = data.get("fm", 0.0);
        fmRatio_ = positive(data, "fmRatio", 1);
        fmDecay_ = positive(data, "fmDecay", decay_);
    }
}

std::vector<float> Layer::play(const Note& note, engine::RandomStream& random) const {
    const double frequency = (hz_ + ratio_ * note.pitch) * note.tune;
    if (frequency <= 0 || frequency > kHighestHz) return {};
    if (isNoise_) return shape(Noise{random, q_}, note, frequency);
    return shape(Tone{fm_, fmRatio_, decayFactor(fmDecay_)}, note, frequency);
}

template <class Wave>
std::vector<float> Layer::shape(Wave wave, const Note& note, double frequency) const {
    const double fall = decayFactor(decay_);
    const double releaseFall = release_ ? decayFactor(*release_) : 1;
    const double settle = decayFactor(glide_);

    std::vector<float> samples;
    // A `from` of 2 gives a bend of 1, an octave up, which shrinks to 0.001 in `glide_` seconds.
    // As `from` is above 0, the frequency stays above 0 too.
    double bend = from_ - 1;
    for (double envelope = 1; envelope > kInaudible;) {
        const double time = double(samples.size()) / kSampleRate;
        const double rise = glm::smoothstep(0.0, attack_, time);
        const double waver = tremolo_ > 0 ? 1 - tremolo_ * (1 - std::cos(2 * pi * tremoloHz_ * time)) / 2 : 1;
        samples.push_back(float(wave(frequency * (1 + bend)) * level_ * rise * envelope * waver));

        if (std::abs(bend) > kInaudible) bend *= settle;
        // The envelope holds at 1 during the attack. A decay of 1 second then takes 1.1 seconds to
        // reach the -66 dB that end the loop, or less once the release multiplies in.
        if (time > attack_) envelope *= fall;
        if (time > note.length) envelope *= releaseFall;
    }
    return samples;
}

}  // namespace pack
