// Sounds from recipes. Levels are in decibels; times are in seconds, or in beats when there is a "bpm".
//
//     <sound length="64" peak="-3" loop="false" bpm="60" swing="0.5" room="1">
//         <track gain="0" pan="0" reverb="-12" loose="0">
//             <tone .../> <noise .../>      its instrument (layer.h)
//             <hit .../> <notes .../>       what it plays (score.h)
//         </track>
//     </sound>
//
// peak     the level that the finished sound is brought to
// loop     what rings on past the end sounds at the start; otherwise the end is faded out
// swing    where in a beat its second half starts
// room     the seconds in which the reverberation dies away
// reverb   how much of the track reaches the room; none when absent
// pan      from -1 (left) to 1
// loose    notes come up to this many seconds late, and a little uneven in strength, as from a player's hand
#pragma once

#include <string>

#include "engine/io/element.h"

namespace pack {

/// The bytes of the MP3 file that a recipe describes, the same every time. Safe on any thread.
std::string renderMp3(const engine::Element& recipe);

}  // namespace pack
