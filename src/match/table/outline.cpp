/*
 * Turns a table's listed points into corners with normals, angles and pockets, and measures size
 * and depth on them. The constructor builds every corner before it checks the cushions, since a
 * cushion's end depends on the next corner's pocket. depthOf relies on the points going clockwise
 * around the origin, which the constructor checks.
 */
#include "match/table/outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace match {
using namespace engine;
namespace {

/// A pocket's measures go evenly from those of one in a straight side to those of one in a right angle.
constexpr double kSideGap = 3.4;
constexpr double kCornerGap = 3.2;
constexpr double kSideDepth = 1.15;
constexpr double kCornerDepth = 0.778;
constexpr double kLeastCornerTurn = 60;
constexpr double kSharpestPocketTurn = 120;
constexpr double kShortestCushion = 1;

/// Positive when `to` lies clockwise of `from`.
double clockwise(const Vec3& from, const Vec3& to) { return glm::cross(from, to).y; }

// The jaws' centres lie on the sides moved out by kJawRadius, which fall back from their meeting
// point by (halfGap + kJawRadius) * tan(turn / 2). A turn of 0 gives halfGap 1.7 and throat 1.15 -
// 0.5 = 0.65; 90 gives 1.6 and 0.778 - 0.707 + 2.1 = 2.171. Turns above 90 extrapolate.
Outline::Pocket pocketAt(const Outline::Corner& corner) {
    const double squareness = corner.turn / 90;
    const double halfGap = std::lerp(kSideGap, kCornerGap, squareness) / 2;
    const Vec3 outward = directionOf(corner.before + corner.after);
    const Vec3 centre = corner.at + outward * std::lerp(kSideDepth, kCornerDepth, squareness);
    const double jawsBeforeCorner = (halfGap + kJawRadius) * std::tan(glm::radians(corner.turn / 2));
    const double throat = glm::dot(centre - corner.offset(kJawRadius), outward) + jawsBeforeCorner;
    return {centre, outward, glm::cross(kUp, outward), halfGap, throat, corner.turn >= kLeastCornerTurn};
}

}  // namespace

Vec3 Outline::Corner::offset(double distance) const {
    // On a straight side the sum is twice the normal and the divisor 2; at a right angle the
    // divisor is 1. Either way each side moves by exactly `distance`.
    return at + (before + after) * (distance / (1 + glm::dot(before, after)));
}

Outline::Outline(const Element& data) {
    const std::vector<Element>& points = data.children;
    if (points.size() < 3) data.fail("a table needs at least three points");
    const auto pointAt = [&](size_t index) {
        const auto at = points[index % points.size()].get<std::vector<double>>("at");
        if (at.size() != 2) points[index % points.size()].fail("\"at\" is x and z");
        return Vec3(at[0], 0, at[1]);
    };

    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 at = pointAt(i);
        if (clockwise(at, pointAt(i + 1)) <= 0) points[i].fail("a table's points go clockwise around (0, 0)");
        // Adding the size before subtracting 1 keeps the unsigned index from wrapping at point 0.
        const Vec3 before = directionOf(glm::cross(at - pointAt(i + points.size() - 1), kUp));
        const Vec3 after = directionOf(glm::cross(pointAt(i + 1) - at, kUp));
        Corner& corner = corners.emplace_back(Corner{at, before, after, turnBetween(yawOf(before), yawOf(after))});
        if (points[i].tag == "pocket") {
            if (corner.turn < -1 || corner.turn > kSharpestPocketTurn) points[i].fail("no pocket fits this angle");
            corner.pocket = pocketAt(corner);
        } else if (points[i].tag != "corner") {
            points[i].fail("a table is made of <pocket> and <corner>");
        }
    }
    for (const Corner& corner : corners) {
        // Measured along the side rather than as a distance, so that posts which have passed each
        // other give a negative length and are refused.
        if (clockwise(corner.after, next(corner).post(-1) - corner.post(1)) < kShortestCushion)
            points[&corner - corners.data()].fail("there is no room for a cushion after this point");
    }
}

std::vector<Outline::Pocket> Outline::pockets() const {
    std::vector<Pocket> found;
    for (const Corner& corner : corners) {
        if (corner.pocket) found.push_back(*corner.pocket);
    }
    return found;
}

Vec3 Outline::halfSize() const {
    Vec3 half = kZero;
    for (const Corner& corner : corners) half = glm::max(half, glm::abs(corner.at));
    return half;
}

double Outline::depthOf(const Vec3& point) const {
    double nearest = std::numeric_limits<double>::max();
    bool inside = false;
    for (const Corner& corner : corners) {
        const Vec3 end = next(corner).at;
        const Vec3 side = end - corner.at;
        const double share = std::clamp(glm::dot(point - corner.at, side) / glm::dot(side, side), 0.0, 1.0);
        nearest = std::min(nearest, glm::distance(point, corner.at + side * share));
        // A point is inside if it lies in the triangle between the origin and some side. Beside a
        // face at x = 11.75, x = 12 gives -0.25.
        inside = inside || (clockwise(corner.at, point) >= 0 && clockwise(point, end) >= 0 &&
                            glm::dot(point - corner.at, corner.after) <= 0);
    }
    return inside ? nearest : -nearest;
}

}  // namespace match
