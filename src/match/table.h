// All that is behind mainScript: the shared state of a match, and a worker for each concern.
#pragma once

#include <functional>
#include <vector>

#include "match/aim/aim.h"
#include "match/aim/ball_in_hand.h"
#include "match/aim/cue.h"
#include "match/aim/guide.h"
#include "match/aim/stroke.h"
#include "match/balls/ball_set.h"
#include "match/balls/cue_ball.h"
#include "match/balls/table_sounds.h"
#include "match/legacy/ball_indicators.h"
#include "match/legacy/high_scores.h"
#include "match/legacy/legacy_menu.h"
#include "match/opponent/level_auto_aim.h"
#include "match/opponent/opponent.h"
#include "match/props/level_props.h"
#include "match/rules/rack.h"
#include "match/rules/referee.h"
#include "match/rules/undo.h"
#include "match/seams.h"
#include "match/setup/cameras.h"
#include "match/setup/furniture.h"
#include "match/setup/match_flow.h"
#include "match/setup/rack_setup.h"
#include "match/setup/series.h"
#include "match/setup/table_settings.h"
#include "match/setup/table_stats.h"

namespace match {

/// Where play stands; each rack starts from a new one.
struct Play {
    bool bTossDone = false;
    bool bGamePaused = false;
    bool bGameOver = false;
    bool bBallInHand = false;
    bool ballIsStanding = false;
    /// False while the table waits to be racked again.
    bool ballsReplaced = true;
    bool aiPlaying = false;
    /// The legacy button that takes the cue ball back in hand may be offered.
    bool canRePlaceCueBall = false;
};

struct Table {
    /// Binds the scene's objects; a missing one is a ContentError.
    Table(mainScript& owner, TableHost& outside);

    void update();

    /// Whether a human may aim and strike now.
    bool mayStrike() const;
    /// Shows what a human plays with: cue, guide, power and the display's controls.
    void showTurnControls();
    /// Cancels every delayed call and timer of the workers.
    void cancelPendingCalls();

    /// Calls the heads-up display, if one is open.
    template <class Method, class... Args>
    void tellDisplay(Method method, Args&&... args) {
        if (gameui) std::invoke(method, *gameui, std::forward<Args>(args)...);
    }
    /// The same for its level side.
    template <class Method, class... Args>
    void tellLevel(Method method, Args... args) {
        if (level) std::invoke(method, *level, args...);
    }

    mainScript& main;
    TableHost& host;
    engine::Handle<MatchDisplay> gameui;
    engine::Handle<LevelDisplay> level;
    /// The scene's high-score client, told the games won at start-up and after each legacy result.
    engine::Handle<kzHighScoresScript> kzHighScoresComp;

    TableSettings settings;
    TableStats stats;
    Series series;
    Rack rack;
    Play play;

private:
    friend class TablePart;
    std::vector<engine::Handle<TablePart>> parts_;

public:
    BallSet balls;
    Furniture furniture;
    Cameras cameras{*this};
    TableSounds sounds{*this};
    CueBall cueBall{*this};
    Cue cue{*this};
    Guide guide{*this};
    Aim aim{*this};
    Stroke stroke{*this};
    BallInHand hand{*this};
    RackSetup setup{*this};
    MatchFlow flow{*this};
    Referee referee{*this};
    Undo undo{*this};
    LevelProps props{*this};
    Opponent opponent{*this};
    LevelAutoAim autoAim{*this};
    BallIndicators indicators{*this};
    LegacyMenu menu{*this};
};

}  // namespace match
