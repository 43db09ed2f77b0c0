/*
 * Renders a recipe to MP3 bytes. Each track adds its notes to a dry mix and, scaled by its send,
 * to a second signal that feeds the reverb. The reverb is added to the mix, the end is wrapped or
 * faded, and the result is scaled to its peak and encoded. One random stream runs through the
 * tracks in order, so a change to an early track can alter the random details of later ones.
 */
#include "pack/sounds/recipe.h"

#include <algorithm>
#include <numbers>

#include "pack/sounds/layer.h"
#include "pack/sounds/mp3.h"
#include "pack/sounds/reverb.h"

namespace pack {
using engine::Element;
namespace {

constexpr double kLongestSeconds = 600;
/// The time that a loop is given to ring out before it is wrapped round.
constexpr double kLoopTailSeconds = 5;
constexpr double kFadedShare = 0.2;
constexpr double kUnevenDecibels = 1.5;

/// Equal power, so that a sound is as loud at the side as in the middle.
Frame panned(double pan) {
    // A pan of 0 gives both sides 0.707, whose squares add up to 1; a pan of 1 gives 0 and 1.
    const double angle = (std::clamp(pan, -1.0, 1.0) + 1) * std::numbers::pi / 4;
    return {std::cos(angle), std::sin(angle)};
}

// Layers and notes are gathered before anything is played, so each layer sounds for each note
// wherever it stands in the track.
void playTrack(const Element& track, const Tempo& tempo, engine::RandomStream& random, Signal& mix, Signal& toRoom) {
    if (track.tag != "track") track.fail("a sound is made of <track>s");
    std::vector<Layer> layers;
    Score score(tempo);
    for (const Element& child : track.children) {
        if (child.tag == "tone" || child.tag == "noise") {
            layers.emplace_back(child);
        } else {
            score.read(child);
        }
    }

    const double gain = track.get("gain", 0.0);
    const double pan = track.get("pan", 0.0);
    const double loose = track.get("loose", 0.0);
    // Absence needs its own case, since 0 decibels would send the track at full strength.
    const float send = track.has("reverb") ? float(fromDecibels(track.get<double>("reverb"))) : 0;

    for (const Note& note : score.notes()) {
        const size_t first = framesIn(note.start + random.uniform(0, loose));
        // Drawn once a note, so that its layers stay in balance with each other.
        const double uneven = loose > 0 ? random.uniform(-kUnevenDecibels, kUnevenDecibels) : 0;
        for (const Layer& layer : layers) {
            const Frame weight = panned(pan + layer.pan()) * float(fromDecibels(gain + note.gain + uneven));
            const std::vector<float> samples = layer.play(note, random);
            for (size_t i = 0; i < samples.size() && first + i < mix.size(); ++i) {
                mix[first + i] += weight * samples[i];
                toRoom[first + i] += weight * samples[i] * send;
            }
        }
    }
}

void wrapRound(Signal& signal, size_t length) {
    // The modulo lets a tail longer than the loop go round several times: with a length of 88200,
    // frame 200000 lands on 23600.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void fadeOut(Signal& signal) {
    const size_t faded = size_t(double(signal.size()) * kFadedShare);
    // Runs backwards from the last frame, which becomes 0. In a sound of 10 seconds the fade takes
    // the last 2.
    for (size_t i = 0; i < faded; ++i) signal[signal.size() - 1 - i] *= float(i) / float(faded);
}

float peakOf(const Signal& signal) {
    float peak = 0;
    for (const Frame& frame : signal) peak = std::max({peak, std::abs(frame.x), std::abs(frame.y)});
    return peak;
}

}  // namespace

std::string renderMp3(const Element& recipe) {
    if (recipe.tag != "sound") recipe.fail("a recipe is a <sound>");
    const Tempo tempo{positive(recipe, "bpm", 60), positive(recipe, "swing", 0.5)};
    const double seconds = tempo.secondsAt(recipe.get<double>("length"));
    if (seconds <= 0 || seconds > kLongestSeconds) recipe.fail("\"length\" is out of range");
    const bool loop = recipe.get("loop", false);

    Signal mix(framesIn(seconds + (loop ? kLoopTailSeconds : 0)), Frame(0));
    // Copied while still silent, which gives the reverb its input at the same length as the mix.
    Signal toRoom = mix;
    engine::RandomStream random;
    for (const Element& track : recipe.children) playTrack(track, tempo, random, mix, toRoom);
    addReverb(toRoom, positive(recipe, "room", 1), mix);
    loop ? wrapRound(mix, framesIn(seconds)) : fadeOut(mix);

    // Measured only now, as the reverb and the wrapping or fading change the peak. An empty mix
    // also gives 0 and is refused here, before the encoder would address its first frame.
    const float peak = peakOf(mix);
    if (peak == 0) recipe.fail("the sound is silent");
    const float scale = float(fromDecibels(recipe.get<double>("peak"))) / peak;
    for (Frame& frame : mix) frame *= scale;

    // Has to follow the last read, since tracks, layers and scores read their attributes while
    // they are played.
    recipe.refuseUnread();
    return encodeMp3(mix);
}

}  // namespace pack
