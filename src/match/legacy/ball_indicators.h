// Tells the players, in 8-ball, which balls are theirs.
#pragma once

#include <vector>

#include "match/balls/ball_set.h"
#include "match/table_part.h"

namespace match {

class BallIndicators : public TablePart {
public:
    using TablePart::TablePart;

    void reset();
    void beginRack();
    /// Until the first player's next turn.
    void stopHighlights();

    /// The lowest of the first player's balls; null while the table is open.
    const Ball* firstOfMyBalls() const;

private:
    void guiBallDisplay8BallInvoke();
    void ShowBallSplash();

    /// The first player's balls as last shown, by number.
    std::vector<int> myBallList;
    bool isFristSplash = false;
    bool delayBallSplash = false;
};

}  // namespace match

/// The flash of a ball's "light": it swells, shrinks and hides itself.
class LightSplash : public engine::Behaviour {
    void onEnable() override { frames_ = 0; }
    void update() override;

    int frames_ = 0;
};
