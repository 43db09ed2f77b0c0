// The motion of a scrolled list along its one axis.
#pragma once

#include <limits>

#include "engine/core/callback.h"

namespace engine::ui {

/// Follows a finger, coasts when let go, and springs back from beyond its ends. It runs on real time, and costs nothing
/// at rest.
class Scroller : public Tracked {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    /// When above 0, it comes to rest on a multiple of this.
    double pageLength = 0;
    Action onMoved;
    /// A drag or a glide has come to rest.
    Action onRest;

    double position() const { return position_; }
    /// Too fast for a touch to be aimed at anything in it.
    bool rushing() const;
    void setRange(double least, double most);

    void jumpTo(double position);
    void glideTo(double position);

    /// The finger comes down, moves the content by a distance, and lifts.
    void hold();
    void dragBy(double distance);
    void letGo();

private:
    enum class State { Resting, Held, Coasting, Gliding };

    double clamped(double position) const { return std::clamp(position, least_, most_); }
    void enter(State state);
    void step();
    void coast(double elapsed);
    void glide();
    void moveTo(double position);
    void rest();

    State state_ = State::Resting;
    double least_ = 0;
    double most_ = 0;
    double position_ = 0;
    double velocity_ = 0;

    /// Where the content would be if the ends did not resist the finger.
    double pulledTo_ = 0;
    double pulledLastFrame_ = 0;
    /// Whether the hold has moved the content or caught it moving.
    bool disturbed_ = false;

    double glideFrom_ = 0;
    double glideTarget_ = 0;
    double glideStart_ = 0;
};

}  // namespace engine::ui
