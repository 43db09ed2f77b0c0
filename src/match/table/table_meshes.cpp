/*
 * Turns a table's outline into the triangles that are drawn. The long shapes are sweeps, in which
 * a fixed section of ribs is carried along a path of stations that have an inner and an outer
 * point. The small things are flat decals, raised by multiples of kLift so that they do not
 * flicker against what lies beneath. shapeTableMeshes makes a mesh for each layer and moves it
 * into the renderer of the child with that name.
 */
#include "match/table/table_meshes.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "match/table/rail_path.h"

namespace match {
using namespace engine;
namespace {

constexpr Color grey(float level) { return {level, level, level, 1}; }
constexpr Color shadow(float opacity) { return {0, 0, 0, opacity}; }

/// Keeps a thing clear of the surface that it lies on.
constexpr double kLift = 0.02;
constexpr double kRailTop = 14.42;
constexpr double kCapTop = kRailTop + 0.06;
constexpr double kUnderside = kBedHeight - 1;

// A rib's first number is how far across it lies, from 0 at a station's inner point to 1 at its
// outer one, and the second is its height. The section leaves the bed at 0.3, comes forward to the
// nose at 0 and goes back over the top to 1, so the cushion is undercut.
constexpr Rib kCushionSection[] = {
    {0.3, kBedHeight, grey(0.25f)}, {0.02, 14.1, grey(0.45f)},  {0, 14.2, grey(0.8f)},   {0.08, 14.27, grey(1.25f)},
    {0.2, 14.3, grey(0.97f)},       {0.75, 14.33, grey(0.68f)}, {1, 14.33, grey(0.45f)},
};
constexpr Rib kRailSection[] = {
    {0, kBedHeight},        {0.002, kRailTop - 0.07}, {0.06, kRailTop - 0.02}, {0.3, kRailTop}, {0.7, kRailTop - 0.02},
    {0.88, kRailTop - 0.1}, {0.97, kRailTop - 0.25},  {1, kRailTop - 0.45},    {1, kUnderside},
};
constexpr Rib kCapSection[] = {
    {-0.01, kBedHeight, grey(0.6f)},
    {-0.01, kCapTop - 0.08},
    {0.08, kCapTop - 0.02},
    {0.35, kCapTop},
    {0.7, kCapTop - 0.02},
    {0.88, kCapTop - 0.09},
    {0.98, kCapTop - 0.22},
    {1.015, kCapTop - 0.45},
    {1.015, kUnderside},
};
constexpr Rib kCushionShadow[] = {
    {-1.5, kBedHeight + kLift, shadow(0)},     {-0.8, kBedHeight + kLift, shadow(0.1f)},
    {-0.3, kBedHeight + kLift, shadow(0.26f)}, {0.1, kBedHeight + kLift, shadow(0.38f)},
    {1, kBedHeight + kLift, shadow(0.38f)},
};
constexpr Rib kFloorShadow[] = {
    {0, kUnderside, shadow(0.85f)},  {1.1, kUnderside, shadow(0.7f)}, {1.4, kUnderside, shadow(0.35f)},
    {1.8, kUnderside, shadow(0.1f)}, {2.3, kUnderside, shadow(0)},
};
/// Away from the lamp.
constexpr Vec3 kFloorShadowShift{-0.45, 0, -0.15};

/// The cushions stand nearer the lamp than the dim edge of the bed beside them.
constexpr double kLitCushionSpread = 0.3;
constexpr double kSightSpacing = 6.1;
constexpr double kSightRadius = 0.36;
constexpr double kScrewRadius = 0.17;
/// Of a cap's length, from either end.
constexpr double kScrewInset = 0.07;
constexpr int kGloomLayers = 10;

/// A flat square picture whose top points along `top`.
void addDecal(Mesh& mesh, const Vec3& centre, double radius, const Vec3& top = kRight) {
    const Vec3 up = top * radius;
    const Vec3 right = glm::cross(kUp, up);
    mesh.addQuad({centre + up - right, kUp, {0, 0}}, {centre + up + right, kUp, {1, 0}},
                 {centre - up + right, kUp, {1, 1}}, {centre - up - right, kUp, {0, 1}});
}

/// The picture spans twice `halfSize`, the right way up on the screen. The cushions take their colour from nearer its
/// middle, by the factor `cushionSpread`.
Mesh cloth(const Outline& outline, const Vec3& halfSize, double cushionSpread) {
    Mesh mesh;
    const Vertex middle{kUp * kBedHeight};
    for (const Outline::Corner& corner : outline.corners) {
        // Naming the middle twice folds the quad into a triangle, so the bed is a fan around its
        // centre. It runs on beneath the cushions to their backs.
        mesh.addQuad(middle, {corner.offset(kCushionWidth) + kUp * kBedHeight},
                     {outline.next(corner).offset(kCushionWidth) + kUp * kBedHeight}, middle);
        // Holes are painted on the cloth, which hides a ball that has sunk below it.
        if (corner.pocket)
            addDecal(mesh, corner.pocket->centre + kUp * kBedHeight, kHoleRadius, corner.pocket->outward);
        addSweep(mesh, cushionPath(outline, corner), kCushionSection);
    }
    // Replaces the picture coordinates of everything above, decals included, by ones taken from
    // the position. With a cushionSpread of 0.3, a bed vertex at x = halfSize.x gets 0.5 - 0.5 =
    // 0, and a raised cushion vertex there 0.5 - 0.15 = 0.35. With a halfSize of 0.5 and a spread
    // of 1, both get 0.5 - x, one picture to a unit.
    for (Vertex& vertex : mesh.vertices) {
        const double spread = vertex.position.y > kBedHeight + kLift ? cushionSpread / 2 : 0.5;
        vertex.uv = 0.5 - glm::dvec2(vertex.position.z / halfSize.z, vertex.position.x / halfSize.x) * spread;
    }
    return mesh;
}

Mesh shade(const Outline& outline) {
    Mesh mesh;
    std::vector<Station> frame = railPath(outline);
    for (Station& station : frame) {
        station.outer += kFloorShadowShift;
        // The outer point has moved already, so the inner one is shifted too and the shift cancels
        // out of the direction. One rail width at every station makes the ribs beyond 1 fade over
        // the same distance all around.
        station.inner = station.outer + directionOf(station.inner + kFloorShadowShift - station.outer) * kRailWidth;
    }
    addSweep(mesh, frame, kFloorShadow);

    std::vector<Station> faces;
    for (const Outline::Corner& corner : outline.corners) faces.push_back({corner.at, corner.offset(kCushionWidth)});
    // Repeats the first station to close the ring, or the last side would have no shadow.
    faces.push_back(faces.front());
    addSweep(mesh, faces, kCushionShadow);
    return mesh;
}

Mesh sights(const Outline& outline) {
    Mesh mesh;
    for (const Outline::Corner& corner : outline.corners) {
        const Vec3 side = outline.next(corner).at - corner.at;
        const Vec3 first = corner.at + corner.after * (kCushionWidth + kRailWidth / 2) + kUp * (kRailTop + kLift);
        // Rounding keeps the gaps even and near 6.1: a side of 50 is cut into 8 parts of 6.25 and
        // gets 7 sights, none at its ends. The count stays a double, so that i / count is a
        // fraction.
        const double count = std::round(glm::length(side) / kSightSpacing);
        for (int i = 1; i < count; ++i) addDecal(mesh, first + side * (i / count), kSightRadius, corner.after);
    }
    return mesh;
}

void addScrew(Mesh& mesh, std::span<const Station> cap, double u) {
    // Takes the first station at or past u, without interpolating. The stations must ascend in u
    // and reach it, since the result is dereferenced at once.
    const Station& station = *std::ranges::lower_bound(cap, u, {}, &Station::u);
    addDecal(mesh, (station.inner + station.outer) / 2.0 + kUp * (kCapTop + kLift), kScrewRadius);
}

}  // namespace

void shapeTableMeshes(Node& table, const Outline& outline) {
    Mesh rail, caps, screws, holes, gloom;
    addSweep(rail, railPath(outline), kRailSection);
    for (const Outline::Corner& corner : outline.corners) {
        if (!corner.pocket) continue;
        const std::vector<Station> cap = capPath(corner);
        addSweep(caps, cap, kCapSection);
        for (double u : {kScrewInset, 1 - kScrewInset}) addScrew(screws, cap, u);

        const Vec3 hole = corner.pocket->centre + kUp * (kBedHeight + 2 * kLift);
        addDecal(holes, hole, kHoleRadius + 2 * kLift, corner.pocket->outward);
        // The sheets lie from 1/11 to 10/11 of a ball's radius above the hole, so a sinking ball
        // passes under them one by one and darkens gradually.
        for (int layer = 1; layer <= kGloomLayers; ++layer)
            addDecal(gloom, hole + kUp * (kBallRadius * layer / (kGloomLayers + 1)), kHoleRadius);
    }

    const auto shape = [&](const char* child, Mesh mesh) {
        table.at(child).require<MeshRenderer>().setMesh(std::move(mesh));
    };
    for (const char* layer : {"topBoard", "nap"})
        shape(layer, cloth(outline, outline.halfSize() + kCushionWidth, kLitCushionSpread));
    shape("weave", cloth(outline, Vec3(0.5), 1));
    shape("shade", shade(outline));
    shape("rail", std::move(rail));
    shape("caps", std::move(caps));
    shape("holes", std::move(holes));
    shape("gloom", std::move(gloom));
    shape("sights", sights(outline));
    shape("screws", std::move(screws));
}

}  // namespace match
