// What a track plays.
//
//     <hit at="0.1" gain="-6" tune="1.02" length="1"/>     one stroke; "tune" multiplies all its frequencies
//     <notes at="0" gain="0" strum="0" play="-:1 C4 Eb4:.5 F#4, C3+G3+E4:1! |"/>
//
// A word of "play" is a pitch, a chord joined by "+", "x" for an unpitched stroke or "-" for a rest. ":" gives its
// length, which holds for the words after it. A last "," makes it soft and a "!" strong. "|" checks that a bar of
// four beats ends there. Without "at", notes follow those before them. "strum" is the seconds between a chord's notes.
#pragma once

#include <string_view>
#include <vector>

#include "engine/io/element.h"

namespace pack {

/// An attribute that must be above 0.
double positive(const engine::Element& element, std::string_view name, double fallback);

struct Tempo {
    double beatsPerMinute;
    double swing;

    double secondsAt(double beat) const;
};

struct Note {
    /// Both in seconds.
    double start = 0;
    double length = 0;
    /// In hertz; 0 for an unpitched stroke.
    double pitch = 0;
    double tune = 1;
    double gain = 0;
};

class Score {
public:
    explicit Score(const Tempo& tempo) : tempo_(tempo) {}

    /// Adds a <hit> or <notes>.
    void read(const engine::Element& element);
    const std::vector<Note>& notes() const { return notes_; }

private:
    void readPhrase(const engine::Element& phrase);
    Note timed(double beat, double beats, double gain) const;

    Tempo tempo_;
    std::vector<Note> notes_;
    double beat_ = 0;
};

}  // namespace pack
