#include "engine/core/input.h"

#include <algorithm>

namespace engine {

bool Input::pressed(Key key) const { return std::ranges::count(keystrokes_, Keystroke(key)) > 0; }

void Input::report(Keystroke keystroke) { nextKeystrokes_.push_back(std::move(keystroke)); }

void Input::beginFrame() {
    keystrokes_ = std::exchange(nextKeystrokes_, {});

    const bool held = touch_.held();
    const Vec2 before = touch_.position;
    touch_ = {held ? TouchPhase::Stationary : TouchPhase::None, before};

    for (; !reports_.empty(); reports_.pop_front()) {
        const Touch report = reports_.front();
        if (held == (report.phase == TouchPhase::Began)) continue;  // A second press, or a move without one.
        if (held && report.position != touch_.position) {
            touch_ = {TouchPhase::Moved, report.position, report.position - before};
        }
        if (report.phase == TouchPhase::Moved) continue;
        if (touch_.phase == TouchPhase::Moved) return;  // The last stretch of a drag is seen before its end.
        touch_ = {report.phase, report.position};
        reports_.pop_front();
        return;
    }
}

}  // namespace engine
