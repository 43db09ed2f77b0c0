// Widgets that show a value along a bar.
#pragma once

#include "engine/core/tween.h"
#include "engine/ui/group.h"

namespace engine::ui {

/// Shows its value through its children "bar" or "bar_v", "handle" and "title".
class Gauge : public Group {
public:
    double value() const { return value_; }
    double min() const { return min_; }
    double max() const { return max_; }
    /// Announces nothing. A value out of range is kept, and the bar is then empty or full.
    virtual void setValue(double value);
    void setRange(double min, double max);

    void read(const Markup& markup) override;

protected:
    void resized() override;
    void showValue();

    /// From 0 to 1.
    float fraction() const;
    /// 0 for a horizontal bar, 1 for a vertical one.
    int axis() const { return find("bar_v") ? 1 : 0; }
    /// The whole bar, or the gauge itself when it has none.
    Rect track() const;
    /// The child that rides on the end of the filled part.
    virtual Widget* rider() const { return find("handle"); }

    double value_ = 0;
    bool reversed_ = false;

private:
    enum class Format { Percent, Value, Fraction };

    Widget* bar() const { return find(axis() == 1 ? "bar_v" : "bar"); }
    std::string caption() const;

    double min_ = 0;
    double max_ = 100;
    Format format_ = Format::Percent;
};

class ProgressBar : public Gauge {
public:
    /// Ends a tween.
    void setValue(double value) override;
    /// On real time.
    void tweenTo(double value, double seconds, Action onEnd = {});

private:
    Handle<Tween> tween_;
};

}  // namespace engine::ui
