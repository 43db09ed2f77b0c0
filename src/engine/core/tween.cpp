/*
 * Turns elapsed time into eased progress and hands it to a callback. Each tick steps the running
 * tweens; one whose time is up marks itself disposed, reports exactly 1 and runs its end action.
 * Ended tweens are removed only after the whole pass, so the iterator stays valid.
 */
#include "engine/core/tween.h"

#include <cmath>
#include <numbers>

#include "engine/core/errors.h"

namespace engine {

double ease(Ease curve, double t) {
    constexpr double kOvershoot = 1.7;
    constexpr double kBounceTurns = 2.5;
    const double left = 1 - t;
    switch (curve) {
        case Ease::Linear: break;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Passes 1 and comes back: at t = 0.6, left is 0.4 and the result is 1 - 0.16 * (1.08 -
        // 1.7), about 1.1.
        case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
        // The cosine is zero, and the result 1, where t * t is 0.2, 0.6 and 1; the dips between
        // them shrink with left * left.
        case Ease::Bounce: return 1 - left * left * std::abs(std::cos(t * t * kBounceTurns * std::numbers::pi));
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

std::optional<Ease> easeNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"linear", Ease::Linear}, {"in", Ease::In},         {"out", Ease::Out},  {"in-out", Ease::InOut},
        {"back", Ease::Back},     {"bounce", Ease::Bounce}, {"step", Ease::Step}};
    for (const auto& [each, curve] : kNames) {
        if (each == name) return curve;
    }
    return std::nullopt;
}

void Tween::step() {
    if (!plan_.onStep) stop();
    if (isDisposed()) return;
    const double elapsed = now(plan_.base) - start_;
    if (elapsed + Clock::kTolerance < plan_.seconds) return plan_.onStep(ease(plan_.curve, elapsed / plan_.seconds));
    // Stopped before the callbacks, so that the tween is over even if one of them throws.
    stop();
    plan_.onStep(1);
    plan_.onEnd();
}

void Tweens::tick() {
    // Tweens started by these callbacks take their first step in the next frame.
    auto tween = running_.begin();
    for (size_t left = running_.size(); left > 0; --left, ++tween) guarded([&] { tween->step(); });
    running_.remove_if([](const Tween& each) { return each.isDisposed(); });
}

}  // namespace engine
