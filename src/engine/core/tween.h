// Values that move over time.
#pragma once

#include <list>
#include <optional>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/clock.h"

namespace engine {

/// `Back` overshoots its end and returns; `Step` holds the start until the end.
enum class Ease { Linear, In, Out, InOut, Back, Bounce, Step };

/// The eased progress at `t` from 0 to 1.
double ease(Ease curve, double t);
/// By the names that content uses: linear, in, out, in-out, back, bounce, step.
std::optional<Ease> easeNamed(std::string_view name);

struct TweenPlan {
    double seconds;
    /// Called every frame with the eased progress, last with exactly 1. The tween ends with this callback's owner.
    Callback<double> onStep;
    Action onEnd = {};
    Ease curve = Ease::Out;
    TimeBase base = TimeBase::Game;
};

/// A started tween; a handle to it turns empty when it ends.
class Tween : public Tracked {
public:
    explicit Tween(TweenPlan plan) : plan_(std::move(plan)), start_(now(plan_.base)) {}

    /// Leaves the value where it is; `onEnd` does not run.
    void stop() { markDisposed(); }
    void step();

private:
    TweenPlan plan_;
    double start_;
};

class Tweens : public Service<Tweens> {
public:
    Handle<Tween> start(TweenPlan plan) { return &running_.emplace_back(std::move(plan)); }
    void tick();

private:
    std::list<Tween> running_;
};

}  // namespace engine
