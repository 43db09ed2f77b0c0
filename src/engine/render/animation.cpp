/*
 * Plays keyframes on a node. The constructor checks the keys and deals their properties out to
 * separate tracks; enabling sets the start time and shows the opening pose, and each update
 * samples the tracks at the time since then. The tracks search by time, so they depend on the
 * order that the constructor enforces.
 */
#include "engine/render/animation.h"

#include <algorithm>

#include "engine/io/element.h"
#include "engine/scene/node.h"

namespace engine {

template <class T>
void Animation::Track<T>::read(const Element& key, std::string_view property) {
    if (const auto value = key.find<T>(property))
        keys.push_back({key.get<double>("time"), *value, key.get("ease", Ease::Linear)});
}

template <class T>
std::optional<T> Animation::Track<T>::at(double time) const {
    if (keys.empty()) return std::nullopt;
    // The first key later than `time`. Of keys that share a time the last one counts, and the span
    // divided by below is never zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    // Between keys at 0.3 and 1, a time of 0.65 is 0.35 / 0.7 = 0.5 of the way, before easing.
    return glm::mix(last.value, next->value, ease(next->curve, (time - last.time) / (next->time - last.time)));
}

Animation::Animation(const Element& data)
    : end_(data.choice<End>(
          "end", {{"stay", End::Stay}, {"loop", End::Loop}, {"hide", End::Hide}, {"destroy", End::Destroy}})),
      delay_(data.get("delay", 0.0)) {
    for (const Element& key : data.children) {
        if (key.tag != "key") key.fail("an animation holds only <key>");
        const auto time = key.get<double>("time");
        // Since `length_` starts at 0 this also refuses negative times, while equal times pass.
        if (time < length_) key.fail("keys go in order of time");
        length_ = time;
        position_.read(key, "position");
        rotation_.read(key, "rotation");
        scale_.read(key, "scale");
        color_.read(key, "color");
        opacity_.read(key, "opacity");
    }
    if (length_ <= 0) data.fail("an animation needs a key after time 0");
}

void Animation::onEnable() {
    start_ = now(TimeBase::Game) + delay_;
    finished_ = false;
    show(-delay_);
}

void Animation::update() {
    if (finished_) return;
    const double time = now(TimeBase::Game) - start_;
    // Posed before the end is judged, so that a frame that overshoots still leaves the last values
    // in place.
    show(time);
    finished_ = end_ != End::Loop && time >= length_;
    if (finished_ && end_ == End::Hide) node().setActive(false);
    if (finished_ && end_ == End::Destroy) node().destroy();
}

void Animation::show(double time) {
    // Only times after 0 wrap, so a looping animation too holds its first values during the delay.
    if (end_ == End::Loop && time > 0) time = wrap(time, length_);
    if (const auto position = position_.at(time)) node().setLocalPosition(*position);
    if (const auto angles = rotation_.at(time)) node().setLocalEuler(*angles);
    if (const auto scale = scale_.at(time)) node().setLocalScale(*scale);
    tint_ = color_.at(time).value_or(kWhite);
    tint_.a *= opacity_.at(time).value_or(1);
    tint_ = glm::clamp(tint_, 0.0f, 1.0f);
}

}  // namespace engine
