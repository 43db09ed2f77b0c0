// What the text columns of a row of guide.csv mean. The content build checks the table with the same readers.
#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "framework/tables/rows.h"

namespace KV::Scripts::module::Game {

using CSV::GuideCSV;

/// `Type`: "kind|value", the action that completes a step.
struct GuideAction {
    enum Kind : int {
        /// Lets go of the power slider. The value is kPower.
        kStrike = 2,
        /// Turns the scroller until ball 1 would leave at the value's yaw, in whole degrees.
        kTurnToAngle = 4,
        /// Clicks the display's button of that name.
        kClickButton = 6,
        /// Clicks "panel;control" or "panel;control;button" of the display, or kAnywhere.
        kClickInPanel = 7,
        /// Taps the ball of that number.
        kTapBall = 8,
        /// Clicks the overlay's background.
        kClickOverlay = 9,
    };
    /// In percent; the stroke has this power however far the slider was pulled.
    static constexpr int kPower = 60;
    /// The touch goes on to the table or the open panel.
    static constexpr const char* kAnywhere = "0";
    /// The `Type` of a character's step that waits for its button alone.
    static constexpr const char* kNone = "0|0";

    /// What cannot be read is of no kind.
    explicit GuideAction(const std::string& type);

    bool needsDisplay() const;
    bool isAnyClick() const { return kind == kClickInPanel && value == kAnywhere; }

    int kind = 0;
    std::string value;
};

/// `TxtPos` ("anchor|flip|x|y") or `HandsPos` ("anchor|x|y"). The anchors 0 to 3 are the screen's corners, clockwise
/// from the top left, and x and y lead inwards. Anchor 4 is the middle of the top edge.
struct GuidePlace {
    static constexpr const char* kNoHand = "0|0";

    static std::optional<GuidePlace> ofText(const GuideCSV& row);
    static std::optional<GuidePlace> ofHand(const GuideCSV& row);

    engine::Vec2 on(engine::Vec2 screen) const;

    int anchor = 0;
    /// The bubble lies to the right of the place, not to its left.
    bool flip = false;
    engine::Vec2 offset{0, 0};
};

/// The ball that a step with `ClickDesktop` points at: the second field of the hand's place, or else of the text's.
int pointedBall(const GuideCSV& row);

/// Null at the end of the row's task line.
const GuideCSV* nextInLine(const GuideCSV& row);

}  // namespace KV::Scripts::module::Game
