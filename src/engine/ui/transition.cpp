/*
 * Turns the tracks of a markup element into channels, each a list of keys for one property of one
 * widget, and poses the widgets from them. `start` shows time 0 and asks for a call on every
 * frame; `step` then shows the elapsed time, until the length of the longest track is reached and
 * it stops and runs the waiting callbacks.
 */
#include "engine/ui/transition.h"

#include "engine/core/errors.h"
#include "engine/core/timers.h"
#include "engine/io/element.h"
#include "engine/ui/group.h"

namespace engine::ui {

Transition::Transition(const Element& element, Group& group)
    : name(element.text("name")), group_(group), loops_(element.get("loop", false)) {
    for (const Element& track : element.children) readTrack(track);
    // Must come after the tracks, because `start` loops only if it finds a length above 0.
    if (element.get("autoplay", false)) play();
}

void Transition::readTrack(const Element& track) {
    if (track.tag != "track") track.fail("a transition holds only <track>");
    Widget* widget = track.has("of") ? group_.find(track.text("of")) : &group_;
    if (!widget) track.fail("there is no child \"" + track.text("of") + "\"");

    std::vector<Channel> channels;
    double lastTime = 0;
    for (const Element& key : track.children) {
        if (key.tag != "key") key.fail("a track holds only <key>");
        const double time = key.get<double>("t");
        // Equal times pass, and make a jump: at that time `Channel::show` takes the later key.
        if (time < std::exchange(lastTime, time)) key.fail("keys go in order of time");
        const Ease curve = key.get("ease", Ease::Out);
        const auto add = [&](Property property, const auto& value) {
            if (!value) return;
            auto channel = std::ranges::find(channels, property, &Channel::property);
            if (channel == channels.end()) channel = channels.insert(channel, {widget, property});
            channel->keys.push_back({time, Vec2(*value), property == Property::Visible ? Ease::Step : curve});
        };
        add(Property::Offset, key.find<Vec2>("offset"));
        add(Property::Scale, key.find<Vec2>("scale"));
        add(Property::Rotation, key.find<float>("rotation"));
        add(Property::Alpha, key.find<float>("alpha"));
        add(Property::Visible, key.find<bool>("visible"));
    }
    // A last key with nothing but a time still lengthens the transition.
    seconds_ = std::max(seconds_, lastTime);
    channels_.insert(channels_.end(), channels.begin(), channels.end());
}

void Transition::start(bool looping, Action onEnd) {
    if (group_.isDisposed()) return;
    if (onEnd && std::ranges::count(waiting_, onEnd) == 0) waiting_.push_back(std::move(onEnd));
    playing_ = true;
    looping_ = looping && seconds_ > 0;
    startTime_ = Clock::get().realTime();
    show(0);
    UiTimers::get().everyFrame({this, &Transition::step});
}

void Transition::stop() {
    if (!std::exchange(playing_, false)) return;
    UiTimers::get().cancel({this, &Transition::step});
    waiting_.clear();
    show(seconds_);
}

void Transition::step() {
    const double elapsed = Clock::get().realTime() - startTime_;
    if (looping_) return show(wrap(elapsed, seconds_));
    if (elapsed + Clock::kTolerance < seconds_) return show(elapsed);

    // Taken out before `stop` forgets them, and run after it, so that a callback may play this
    // transition again without being stopped by the old run.
    const std::vector<Action> due = std::exchange(waiting_, {});
    stop();
    for (const Action& action : due) guarded(action);
}

void Transition::show(double time) const {
    for (const Channel& channel : channels_) channel.show(time);
}

void Transition::Channel::show(double time) const {
    Widget* target = widget.get();
    if (!target) return;
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before its first key a widget's visibility is left alone, while the other properties already
    // take the first key's value.
    if (next == keys.begin() && property == Property::Visible) return;

    const Key& last = next == keys.begin() ? *next : next[-1];
    Vec2 value = last.value;
    // The later key's curve shapes the way to it. Between keys at 1 and 3, time 2 is a share of
    // 0.5 before the curve. The divisor can't be 0, for `next` is later than `time` and `last` is
    // not.
    if (next != keys.begin() && next != keys.end())
        value = glm::mix(value, next->value, float(ease(next->curve, (time - last.time) / (next->time - last.time))));

    switch (property) {
        case Property::Offset: target->offset = value; break;
        case Property::Scale: target->scale = value; break;
        case Property::Rotation: target->rotation = value.x; break;
        case Property::Alpha: target->alpha = value.x; break;
        case Property::Visible: target->visible = value.x != 0; break;
    }
}

}  // namespace engine::ui
