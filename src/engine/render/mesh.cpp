/*
 * Builds the vertices and indices of the common shapes. Flat faces go through addQuad, and that,
 * like the disc and the lathe, ends in addGrid, the one place where triangles are made. Since
 * addGrid appends, a shape can be put together from several pieces in one mesh.
 */
#include "engine/render/mesh.h"

#include <numbers>

namespace engine {
namespace {

constexpr int kDiscSides = 64;
constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
/// Stretches of a profile that meet at less than about 40 degrees are shaded as one curve.
constexpr float kSmoothCosine = 0.76f;

// `right` and `top` reach from the centre to the edges, so they are half the face's width and
// height.
void addFace(Mesh& mesh, glm::vec3 centre, glm::vec3 normal, glm::vec3 right, glm::vec3 top) {
    mesh.addQuad({centre - right + top, normal, {0, 0}}, {centre + right + top, normal, {1, 0}},
                 {centre + right - top, normal, {1, 1}}, {centre - right - top, normal, {0, 1}});
}

/// Of the stretch that starts at point `index`, as (z, radial); zero where there is none.
Vec2 stretchNormal(std::span<const Vec2> profile, size_t index) {
    // Equal points have no direction, and normalizing their difference would give NaN.
    if (index >= profile.size() - 1 || profile[index] == profile[index + 1]) return {0, 0};
    const Vec2 along = glm::normalize(profile[index + 1] - profile[index]);
    // A quarter turn from the direction of travel: a stretch along z, (1, 0), gives (0, 1),
    // straight outwards.
    return {-along.y, along.x};
}

Vec2 blendedNormal(Vec2 own, Vec2 neighbour) {
    // A missing neighbour is zero, so its dot product is 0 and the stretch keeps its own normal.
    return glm::dot(own, neighbour) > kSmoothCosine ? glm::normalize(own + neighbour) : own;
}

}  // namespace

void Mesh::addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    // The corners go round but a grid wants rows, hence d before c.
    const Vertex rows[] = {a, b, d, c};
    addGrid(rows, 2);
}

void Mesh::addGrid(std::span<const Vertex> rows, size_t rowLength) {
    for (size_t i = 0; i + rowLength + 1 < rows.size(); ++i) {
        // The last vertex of a row has no right neighbour. With rows of 3, index 2 is skipped, or
        // a cell would join it to the next row.
        if ((i + 1) % rowLength == 0) continue;
        const auto here = std::uint32_t(vertices.size() + i);
        const auto below = std::uint32_t(here + rowLength);
        indices.insert(indices.end(), {here, here + 1, below + 1, here, below + 1, below});
    }
    // Must follow the loop, whose indices count from the size before these were added.
    vertices.insert(vertices.end(), rows.begin(), rows.end());
}

Mesh Mesh::quad(Vec2 size) {
    Mesh mesh;
    addFace(mesh, kZero, kUp, {size.x / 2, 0, 0}, {0, 0, size.y / 2});
    return mesh;
}

Mesh Mesh::disc(float radius, float innerRadius) {
    std::vector<Vertex> rows;
    for (int side = 0; side <= kDiscSides; ++side) {
        // The last side wraps to angle 0, so that the ring closes on exactly the same positions.
        const float angle = kFullTurn * float(side % kDiscSides) / kDiscSides;
        for (const float distance : {innerRadius, radius}) {
            const Vec2 at = Vec2(std::cos(angle), std::sin(angle)) * distance;
            rows.push_back({{at.x, 0, at.y}, kUp, Vec2(at.x, -at.y) / (2 * radius) + 0.5f});
        }
    }
    Mesh mesh;
    mesh.addGrid(rows, 2);
    return mesh;
}

Mesh Mesh::box(glm::vec3 size) {
    const glm::vec3 half = size / 2.0f;
    Mesh mesh;
    for (const glm::vec3 normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // The top must not be parallel to the normal, or the cross product below would be zero.
        const glm::vec3 top = normal.y == 0 ? kUp : kForward;
        addFace(mesh, normal * half, normal, glm::cross(normal, top) * half, top * half);
    }
    return mesh;
}

Mesh Mesh::lathe(std::span<const Vec2> profile, int repeats) {
    Mesh mesh;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 own = stretchNormal(profile, i);
        // A repeated point adds no surface, but it parts its neighbours, whose normals then stay
        // unblended: a way to force a crease.
        if (own == Vec2(0)) continue;
        std::vector<Vertex> rows;
        const auto addRing = [&](Vec2 point, Vec2 normal) {
            const float u = (point.x - profile.front().x) / (profile.back().x - profile.front().x);
            for (int side = 0; side <= kLatheSides; ++side) {
                const float angle = kFullTurn * float(side % kLatheSides) / kLatheSides;
                const Vec2 out(std::sin(angle), std::cos(angle));
                // Side 0 points up and gets the middle, 0.5. With 4 repeats, side 6 of 24, a
                // quarter turn on, gets 1.5, the middle again.
                const float v = 0.5f + float(side * repeats) / kLatheSides;
                rows.push_back({{out * point.y, point.x}, {out * normal.y, normal.x}, {u, v}});
            }
        };
        // Each stretch has two rings of its own, so that a sharp edge can hold two normals at one
        // place.
        addRing(profile[i], i > 0 ? blendedNormal(own, stretchNormal(profile, i - 1)) : own);
        addRing(profile[i + 1], blendedNormal(own, stretchNormal(profile, i + 1)));
        mesh.addGrid(rows, kLatheSides + 1);
    }
    return mesh;
}

}  // namespace engine
