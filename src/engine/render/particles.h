// Sparks, confetti and trails. They fly in the plane of the screen, so one effect serves the table and the UI alike.
//
//     <particles picture="spark" blend="add" burst="20" life="0.4 0.8" speed="100 300" size="20 40"/>
//
// Two numbers are a range to draw from. Lengths scale with the node. Beside the attributes of a Drawable:
//
//     burst="20" every="2"          so many at once, optionally again every so many seconds; or
//     rate="30"                     so many a second
//     delay="0.2" duration="1"      when births start and how long they go on; a negative delay starts in full flow
//     life="1"                      seconds
//     area="200 50"                 the rectangle in which they are born
//     direction="0" spread="360"    degrees clockwise from up, and the width of the fan
//     speed="0" drag="0"            drag is the share of speed lost, per second
//     gravity="0"                   towards the bottom of the screen
//     size="1"                      the width; the height follows the picture
//     angle="0" spin="0"            degrees, and degrees a second
//     align="true"                  the picture's top points the way it flies
//     flutter="1 3"                 flips a second, as of a coin or a scrap of paper
//     palette="#F00 #0F0"           each takes one of these colours
//     sizes="0 1 0.5"               factors, spread evenly over a life
//     colors="#FFF #FFF #FFF0"      likewise
//     trail="true"                  born only while the node moves, and left behind where it was
//
// They start afresh whenever the component starts running, and follow game time.
#pragma once

#include <deque>
#include <optional>

#include "engine/render/drawable.h"

namespace engine {

/// Nothing is simulated: a particle's state follows from its number and its age, so unseen effects cost nothing.
class Particles : public Drawable {
public:
    Particles(const Element& data, Bundle& bundle);

    bool describe(Figure& figure, const Viewpoint& viewpoint) const override;

private:
    struct Waypoint {
        double time;
        Vec3 position;
    };

    void onEnable() override;
    void onMoved() override;

    /// Where the node was at that time, if it was moving.
    std::optional<Vec3> passedAt(double time) const;
    void addParticle(Mesh& mesh, std::uint64_t number, float age, glm::vec3 origin) const;

    Material material_;
    float tallness_ = 1;

    int perBirth_;
    /// Between births; 0 for a single burst.
    double interval_;
    double delay_;
    double duration_;

    Vec2 life_;
    Vec2 area_;
    float direction_;
    float spread_;
    Vec2 speed_;
    float drag_;
    float gravity_;
    Vec2 size_;
    Vec2 angle_;
    Vec2 spin_;
    bool align_;
    Vec2 flutter_;
    std::vector<Color> palette_;
    std::vector<double> sizes_;
    std::vector<Color> colors_;
    bool trail_;

    double start_ = 0;
    std::uint64_t seed_ = 0;
    std::deque<Waypoint> path_;
};

}  // namespace engine
