// Moves and fades a node by keyframes.
//
//     <animation end="stay|loop|hide|destroy" delay="0">
//         <key time="0" scale="0" opacity="0"/>
//         <key time="0.3" scale="1" opacity="1" ease="back"/>
//         <key time="1" position="0 40 0" rotation="0 0 360" color="#FFE9A8"/>
//     </animation>
//
// Each property runs through the keys that name it, holding the first before and the last after; "ease" is that of
// the way to its key, linear unless given. Position, rotation and scale are the node's local ones, so animate a child
// of a node that code places. Colour and opacity multiply everything drawn at and below the node. A node has at most
// one animation; it starts afresh whenever it starts running, and follows game time.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/tween.h"
#include "engine/scene/component.h"

namespace engine {

class Element;

class Animation : public Behaviour {
public:
    explicit Animation(const Element& data);

    Color tint() const { return tint_; }

    void update() override;

private:
    enum class End { Stay, Loop, Hide, Destroy };

    template <class T>
    struct Track {
        struct Key {
            double time;
            T value;
            Ease curve;
        };
        std::vector<Key> keys;

        void read(const Element& key, std::string_view property);
        std::optional<T> at(double time) const;
    };

    void onEnable() override;
    void show(double time);

    Track<Vec3> position_;
    Track<Vec3> rotation_;
    Track<Vec3> scale_;
    Track<Color> color_;
    Track<float> opacity_;
    End end_;
    double delay_;
    double length_ = 0;

    double start_ = 0;
    bool finished_ = false;
    Color tint_ = kWhite;
};

}  // namespace engine
