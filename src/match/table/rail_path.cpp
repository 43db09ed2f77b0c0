#include "match/table/rail_path.h"

#include <algorithm>
#include <cmath>

namespace match {
using namespace engine;
namespace {

/// Curves are followed in steps of at most this length, or this many degrees.
constexpr double kStep = 0.06;
constexpr double kTurnStep = 6;
/// How far a cap reaches from its pocket's centre.
constexpr double kCapReach = 2.35;
/// The frame bulges where a pocket would leave less of it than this.
constexpr double kThinnestRail = 0.34;

/// The direction in which the outline runs where this is its outward normal.
Vec3 along(const Vec3& normal) { return glm::cross(kUp, normal); }

/// From one direction to another, both included.
std::vector<Vec3> fan(const Vec3& from, const Vec3& to) {
    const double turn = turnBetween(yawOf(from), yawOf(to));
    const int steps = int(std::ceil(std::abs(turn) / kTurnStep));
    std::vector<Vec3> directions{from};
    for (int i = 1; i <= steps; ++i) directions.push_back(directionOfYaw(yawOf(from) + turn * i / steps));
    return directions;
}

Station railStation(const Outline::Corner& corner, const Vec3& base, const Vec3& outward) {
    double cut = 0;
    if (corner.pocket) {
        const Vec3 toCentre = corner.pocket->centre - base;
        const double aside = glm::dot(toCentre, along(outward));
        if (std::abs(aside) < kHoleRadius)
            cut = std::max(0.0, glm::dot(toCentre, outward) + std::sqrt(kHoleRadius * kHoleRadius - aside * aside));
    }
    return {base + outward * cut, base + outward * std::max(kRailWidth, cut + kThinnestRail)};
}

/// The frame at a corner; at a pocket, as far as its cap reaches.
std::vector<Station> cornerPath(const Outline::Corner& corner) {
    const Vec3 pivot = corner.offset(kCushionWidth);
    if (!corner.pocket && corner.turn < 0) return {{pivot, corner.offset(kCushionWidth + kRailWidth)}};

    const double reach = corner.pocket ? kCapReach + glm::dot(pivot - corner.pocket->centre, along(corner.before)) : 0;
    const int steps = int(std::ceil(reach / kStep));
    std::vector<Station> path;
    for (int i = steps; i > 0; --i)
        path.push_back(railStation(corner, pivot - along(corner.before) * (reach * i / steps), corner.before));
    for (const Vec3& outward : fan(corner.before, corner.after)) path.push_back(railStation(corner, pivot, outward));
    for (int i = 1; i <= steps; ++i)
        path.push_back(railStation(corner, pivot + along(corner.after) * (reach * i / steps), corner.after));
    return path;
}

void measure(std::vector<Station>& path) {
    for (size_t i = 1; i < path.size(); ++i)
        path[i].u = path[i - 1].u + glm::distance(path[i - 1].outer, path[i].outer);
}

/// The end of the cushion before (-1) or after (1) a corner, from its straight part to its tip.
std::vector<Station> cushionEnd(const Outline::Corner& corner, double side) {
    const Vec3 outward = side < 0 ? corner.before : corner.after;
    if (!corner.pocket && corner.turn >= 0) return {{corner.at, corner.offset(kCushionWidth)}};

    const Vec3 post = corner.post(side);
    const Vec3 back = corner.pocket ? post + outward * (kCushionWidth - kJawRadius) : corner.offset(kCushionWidth);
    const Vec3 last = corner.pocket ? corner.pocket->across * -side : -directionOf(corner.before + corner.after);
    std::vector<Station> path;
    for (const Vec3& direction : fan(-outward, last)) path.push_back({post + direction * kJawRadius, back});
    if (corner.pocket) {
        const Vec3 cheek = corner.pocket->outward;
        const Vec3 start = path.back().inner;
        path.push_back({start + cheek * (glm::dot(back - start, outward) / glm::dot(cheek, outward)), back});
    }
    return path;
}

}  // namespace

void addSweep(Mesh& mesh, std::span<const Station> path, std::span<const Rib> section) {
    const auto pointAt = [&](size_t row, size_t column) {
        const Station& station = path[std::min(row, path.size() - 1)];
        const Rib& rib = section[std::min(column, section.size() - 1)];
        return glm::mix(station.inner, station.outer, rib.across) + kUp * rib.height;
    };
    std::vector<Vertex> rows;
    for (size_t row = 0; row < path.size(); ++row) {
        for (size_t column = 0; column < section.size(); ++column) {
            const Vec3 here = pointAt(row, column);
            // Directions rather than differences, so that a long straight does not outweigh the curve beside it.
            const Vec3 forwards =
                directionOf(pointAt(row + 1, column) - here) + directionOf(here - pointAt(row - (row > 0), column));
            const Vec3 across = pointAt(row, column + 1) - pointAt(row, column - (column > 0));
            const Vec3 normal = directionOf(glm::cross(directionOf(across), forwards));
            rows.push_back({here, normal == kZero ? kUp : normal, Vec2(path[row].u, section[column].across),
                            section[column].color});
        }
    }
    mesh.addGrid(rows, section.size());
}

std::vector<Station> railPath(const Outline& outline) {
    std::vector<Station> path;
    for (const Outline::Corner& corner : outline.corners) std::ranges::copy(cornerPath(corner), back_inserter(path));
    path.push_back(path.front());
    measure(path);
    return path;
}

std::vector<Station> capPath(const Outline::Corner& corner) {
    std::vector<Station> path = cornerPath(corner);
    measure(path);
    for (Station& station : path) station.u /= path.back().u;
    return path;
}

std::vector<Station> cushionPath(const Outline& outline, const Outline::Corner& corner) {
    std::vector<Station> path = cushionEnd(corner, 1);
    std::ranges::reverse(path);
    std::ranges::copy(cushionEnd(outline.next(corner), -1), back_inserter(path));
    return path;
}

}  // namespace match
