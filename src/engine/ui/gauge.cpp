/*
 * Shows a value as the filled part of a bar, the place of a riding child and a caption. Setters,
 * read() and resized() all end in showValue(), which derives the three from the stored value and
 * range. A progress bar can also move its value by a tween.
 */
#include "engine/ui/gauge.h"

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "engine/ui/markup.h"

namespace engine::ui {

void Gauge::setValue(double value) {
    value_ = value;
    showValue();
}

void Gauge::setRange(double min, double max) {
    min_ = min;
    max_ = max;
    showValue();
}

void Gauge::read(const Markup& markup) {
    Group::read(markup);
    markup.read("min", min_);
    markup.read("max", max_);
    markup.read("value", value_);
    markup.read("reverse", reversed_);
    markup.read("format", format_,
                {{"percent", Format::Percent}, {"value", Format::Value}, {"fraction", Format::Fraction}});
    if (bar() && !dynamic_cast<Graphic*>(bar())) markup.element.fail("the bar must be an image or a shape");
    showValue();
}

void Gauge::resized() {
    // The base places the children first, so the rider is then set on a track of the new size.
    Group::resized();
    showValue();
}

// A value of 30 between 20 and 60 gives 0.25. An empty or inverted range gives 0 and avoids a
// division by zero.
float Gauge::fraction() const { return max_ > min_ ? float(std::clamp((value_ - min_) / (max_ - min_), 0.0, 1.0)) : 0; }

Rect Gauge::track() const { return bar() ? Rect{bar()->position, bar()->size()} : area(); }

std::string Gauge::caption() const {
    if (format_ == Format::Percent) return fmt::format("{:.0f}%", fraction() * 100);
    return format_ == Format::Value ? fmt::format("{:.0f}", value_) : fmt::format("{:.0f}/{:.0f}", value_, max_);
}

void Gauge::showValue() {
    const int along = axis();
    if (auto* filling = dynamic_cast<Graphic*>(bar())) {
        constexpr Side kStarts[2][2] = {{Side::Left, Side::Right}, {Side::Top, Side::Bottom}};
        filling->from = kStarts[along][reversed_];
        filling->amount = fraction();
    }
    if (Widget* riding = rider()) {
        const Rect whole = track();
        const float reach = whole.size[along] * (reversed_ ? 1 - fraction() : fraction());
        // The rider is centred on the end: from origin 10, a quarter of 200 and a rider 20 long
        // give 10 + 50 - 10 = 50.
        riding->position[along] = whole.origin[along] + reach - riding->size()[along] / 2;
    }
    setText(caption());
}

void ProgressBar::setValue(double value) {
    // Otherwise the next step of the tween would overwrite the value.
    if (tween_) tween_->stop();
    Gauge::setValue(value);
}

void ProgressBar::tweenTo(double value, double seconds, Action onEnd) {
    if (tween_) tween_->stop();
    const auto step = [this, from = value_, value](double progress) {
        // Calls the base directly, because the override would stop the very tween that is running.
        Gauge::setValue(glm::mix(from, value, progress));
    };
    tween_ = Tweens::get().start({seconds, {this, step}, std::move(onEnd), Ease::Linear, TimeBase::Real});
}

}  // namespace engine::ui
