// Keyframed animation of the widgets of a group.
#pragma once

#include <string>
#include <vector>

#include "engine/core/tween.h"
#include "engine/ui/widget.h"

namespace engine::ui {

/// Its group owns it. It runs on real time, whether or not the group is shown, and ends silently with the group.
class Transition : public Tracked {
public:
    Transition(const Element& element, Group& group);

    const std::string name;

    /// Shows the first keys at once. Playing a running transition starts it again, and the earlier `onEnd` still
    /// runs, first, when it does end; equal callbacks run once. One that the layout loops never ends.
    void play(Action onEnd = {}) { start(loops_, std::move(onEnd)); }
    /// Plays over and over, until `stop`.
    void loop() { start(true, {}); }
    /// Jumps to the last keys, and forgets the waiting callbacks.
    void stop();
    bool playing() const { return playing_; }
    /// Poses the widgets as at that time, for whoever plays it on a clock of their own.
    void show(double time) const;

private:
    enum class Property { Offset, Scale, Rotation, Alpha, Visible };
    struct Key {
        double time;
        Vec2 value;
        Ease curve;
    };
    struct Channel {
        Handle<Widget> widget;
        Property property;
        std::vector<Key> keys;

        void show(double time) const;
    };

    void readTrack(const Element& track);
    void start(bool looping, Action onEnd);
    void step();

    Group& group_;
    bool loops_;
    std::vector<Channel> channels_;
    double seconds_ = 0;

    bool playing_ = false;
    bool looping_ = false;
    double startTime_ = 0;
    std::vector<Action> waiting_;
};

}  // namespace engine::ui
