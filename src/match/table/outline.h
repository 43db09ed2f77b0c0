// The shape of a table, from which both what is seen and what is hit are made.
//
//     <table>
//         <pocket at="11.75 24.75"/>     x and z of a point on the cushions' faces, where there is a pocket
//         <corner at="11.75 -24.75"/>    where the cushions just meet
//     </table>
//
// The points go clockwise as the player sees them (+x is up, +z left), and pockets are numbered in that order, from 0.
// A pocket in the middle of a side is a point at which the outline does not turn. Every side must face (0, 0).
#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/io/element.h"
#include "match/measures.h"

namespace match {

inline constexpr double kBedHeight = kBallHeight - kBallRadius;
/// The round ends of the cushions.
inline constexpr double kJawRadius = 0.5;

/// All points of an outline are at height 0.
struct Outline {
    using Vec3 = engine::Vec3;

    struct Pocket {
        Vec3 centre;
        /// Away from the table.
        Vec3 outward;
        /// From the first jaw to the second.
        Vec3 across;
        /// Half the free width between the jaws.
        double halfGap;
        /// How far the jaws' centres lie before the pocket's.
        double throat;
        bool inCorner;

        Vec3 at(double out, double side) const { return centre + outward * out + across * side; }
        /// The centre of the first jaw (-1) or the second (1).
        Vec3 jaw(double side) const { return at(-throat, side * (halfGap + kJawRadius)); }
    };

    struct Corner {
        Vec3 at;
        /// The outward normals of the sides that end and start here.
        Vec3 before;
        Vec3 after;
        /// In degrees; negative where the corner juts into the table.
        double turn;
        std::optional<Pocket> pocket;

        /// Where the two sides meet once both are moved outwards by `distance`.
        Vec3 offset(double distance) const;
        /// Where the cushion before (-1) or after (1) ends, a jaw's radius behind its face.
        Vec3 post(double side) const { return pocket ? pocket->jaw(side) : offset(kJawRadius); }
    };

    explicit Outline(const engine::Element& data);

    std::vector<Corner> corners;

    const Corner& next(const Corner& corner) const { return corners[(&corner - corners.data() + 1) % corners.size()]; }
    std::vector<Pocket> pockets() const;
    /// The largest |x| and |z|.
    Vec3 halfSize() const;
    /// The distance to the nearest cushion's line; negative outside.
    double depthOf(const Vec3& point) const;
};

}  // namespace match
