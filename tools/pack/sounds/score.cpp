/*
 * Turns the <hit> and <notes> elements of a track into notes timed in seconds. Score::read()
 * checks an element and adds a single stroke or goes through a phrase word by word, while `beat_`
 * carries the position from one phrase to the next; hits leave it alone. Beats become seconds only
 * through Tempo::secondsAt(), so swing and speed affect starts and lengths alike.
 */
#include "pack/sounds/score.h"

#include <cmath>

#include "engine/core/strings.h"

namespace pack {
using engine::Element;
namespace {

constexpr double kBeatsInBar = 4;
constexpr double kBeatTolerance = 1e-6;
constexpr double kSoftDecibels = -6;
constexpr double kStrongDecibels = 3;

/// The frequency of a name such as "A4", "F#3" or "Bb2".
std::optional<double> pitchNamed(std::string_view name) {
    // A letter's place is its distance from C in semitones; the dots stand for the black keys.
    constexpr std::string_view kOctave = "C.D.EF.G.A.B";
    constexpr int kSemitonesToA4 = 4 * 12 + 9;
    if (name.size() < 2 || name[0] == '.' || kOctave.find(name[0]) == name.npos) return std::nullopt;

    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const auto octave = engine::parseInt(name.substr(accidental ? 2 : 1));
    if (!octave) return std::nullopt;
    // "Bb2" gives 24 + 11 - 1 = 34, which is 23 semitones below A4's 57, so about 116.5 Hz.
    const double semitones = *octave * 12.0 + double(kOctave.find(name[0])) + accidental;
    return 440 * std::exp2((semitones - kSemitonesToA4) / 12);
}

/// Takes a closing "," or "!" off the word.
double takeStress(std::string& word) {
    // The word must not be empty.
    const char mark = word.back();
    if (mark != ',' && mark != '!') return 0;
    word.pop_back();
    return mark == ',' ? kSoftDecibels : kStrongDecibels;
}

}  // namespace

double positive(const Element& element, std::string_view name, double fallback) {
    const double value = element.get(name, fallback);
    if (value <= 0) element.fail("\"" + std::string(name) + "\" must be above 0");
    return value;
}

double Tempo::secondsAt(double beat) const {
    const double whole = std::floor(beat);
    const double halves = (beat - whole) * 2;
    // Each half of the beat is stretched evenly to its swung share. With a swing of 0.66, beat
    // 1.25 moves to 1.33 and beat 1.5 to 1.66.
    const double swung = halves < 1 ? halves * swing : std::lerp(swing, 1.0, halves - 1);
    return (whole + swung) * 60 / beatsPerMinute;
}

void Score::read(const Element& element) {
    if (element.get("at", 0.0) < 0) element.fail("\"at\" is before the start");
    if (element.tag == "notes") return readPhrase(element);
    if (element.tag != "hit") element.fail("a track takes no <" + element.tag + ">");

    notes_.push_back(timed(element.get("at", 0.0), positive(element, "length", 1), element.get("gain", 0.0)));
    notes_.back().tune = positive(element, "tune", 1);
}

void Score::readPhrase(const Element& phrase) {
    beat_ = phrase.get("at", beat_);
    const double gain = phrase.get("gain", 0.0);
    const double strum = std::abs(phrase.get("strum", 0.0));
    double beats = 1;

    for (std::string word : phrase.get<std::vector<std::string>>("play")) {
        if (word == "|") {
            // Bars count from beat 0 of the sound, not from the start of the phrase. The remainder
            // is the distance to the nearest bar line on either side, so rounding errors in summed
            // lengths pass.
            if (std::abs(std::remainder(beat_, kBeatsInBar)) > kBeatTolerance) phrase.fail("a bar is not four beats");
            continue;
        }
        // Taken off first, because the mark follows the length, as in "C4:1!".
        const double stress = takeStress(word);
        const auto parts = engine::split(word, ':');
        // An unreadable length becomes 0, which the next check refuses.
        if (parts.size() > 1) beats = engine::parseNumber(parts[1]).value_or(0);
        if (parts.size() > 2 || beats <= 0) phrase.fail("bad length in \"" + word + "\"");

        Note note = timed(beat_, beats, gain + stress);
        beat_ += beats;
        if (parts[0] == "-") continue;
        for (const std::string& name : engine::split(parts[0], '+')) {
            const auto pitch = name == "x" ? 0.0 : pitchNamed(name);
            if (!pitch) phrase.fail("there is no note \"" + name + "\"");
            note.pitch = *pitch;
            notes_.push_back(note);
            // Only the start moves: with a strum of 0.02, a chord of three begins at 0, 0.02 and
            // 0.04 seconds, each note keeping its full length.
            note.start += strum;
        }
    }
}

Note Score::timed(double beat, double beats, double gain) const {
    const double start = tempo_.secondsAt(beat);
    // The difference of two swung times, so at a swing of 0.66 the first half of a beat lasts
    // longer than the second.
    return {.start = start, .length = tempo_.secondsAt(beat + beats) - start, .gain = gain};
}

}  // namespace pack
