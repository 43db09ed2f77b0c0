// The line along which a table's frame runs, and the sweeping of a cross-section along such a line.
#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "match/table/outline.h"

namespace match {

/// From a cushion's face to the frame.
inline constexpr double kCushionWidth = 0.85;
inline constexpr double kRailWidth = 1.87;
/// A pocket's opening as it is seen.
inline constexpr double kHoleRadius = 1.42;

/// A place on a path, and the line across it on which the cross-section stands.
struct Station {
    engine::Vec3 inner;
    engine::Vec3 outer;
    /// Along the picture's width.
    double u = 0;
};

/// A point of a cross-section.
struct Rib {
    /// From the station's inner end (0) to its outer one (1); also the place along the picture's height.
    double across;
    double height;
    engine::Color color = engine::kWhite;
};

/// Adds the surface that the cross-section sweeps out.
void addSweep(engine::Mesh& mesh, std::span<const Station> path, std::span<const Rib> section);

/// Once around the table, rounding its corners and giving way to its pockets; `u` is the distance gone.
std::vector<Station> railPath(const Outline& outline);
/// The stretch of the frame around the pocket at this corner, with `u` from 0 to 1.
std::vector<Station> capPath(const Outline::Corner& corner);
/// The cushion that starts at this corner, from its face to the frame.
std::vector<Station> cushionPath(const Outline& outline, const Outline::Corner& corner);

}  // namespace match
