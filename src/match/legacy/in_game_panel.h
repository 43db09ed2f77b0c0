// The legacy canvas's panel beside the display: the ball to play, the scores and the clock of the games that have them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/group.h"
#include "match/match_types.h"

namespace match {

struct Table;

/// The canvas lies above every screen, so what it shows in a match must step back by itself for a popup. The display
/// leaves the table's middle to the finger, and whatever is modal does not.
bool tableIsCovered();

/// "m:ss"
std::string formatInGameTime(int seconds);

/// LegacyMenu owns it. Nothing tells it of changes: it reads the table each frame and redraws when the reading differs.
class InGamePanel : public engine::Tracked {
public:
    InGamePanel(Table& table, engine::ui::Group& view);

private:
    struct Reading {
        GAME_MODE mode;
        bool solo;
        TURN turn;
        /// The number of the picture of the ball to play, and the words beside it.
        int target;
        std::string_view targetTitle;
        std::array<std::string, 2> names;
        std::array<int, 2> snookerScores;
        int score;
        float multiplier;
        /// A time trial's streak, or a matrix game's order.
        std::vector<int> pots;
        int secondsLeft;
        int lives;
        int rack;
        int ballsLeft;
        bool mayReplaceCueBall;

        bool operator==(const Reading&) const = default;
    };

    void update();
    Reading read() const;
    void show(const Reading& now);
    void showSnooker(const Reading& now);
    void showTimeTrial(const Reading& now);
    void showMatrix(const Reading& now);
    void showNumber(const std::string& path, int number);
    void showBall(const std::string& path, int picture);
    void placeLabels();

    void matrixBallNumBtnPointerDown() { bShowMatrixBallUiNums = true; }
    void matrixBallNumBtnPointerUp() { bShowMatrixBallUiNums = false; }

    Table& table_;
    engine::Handle<engine::ui::Group> view_;
    std::optional<Reading> shown_;
    bool bShowMatrixBallUiNums = false;
};

}  // namespace match
