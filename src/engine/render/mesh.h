// Triangles, and builders for the common shapes. A mesh is plain data; share it as a pointer to const.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Vertex {
    glm::vec3 position{0, 0, 0};
    glm::vec3 normal{0, 1, 0};
    /// From the picture's top left.
    Vec2 uv{0, 0};
    Color color = kWhite;

    bool operator==(const Vertex&) const = default;
};

/// Both sides of a triangle are drawn, so the order of its corners does not matter.
struct Mesh {
    static constexpr int kLatheSides = 24;

    std::vector<Vertex> vertices;
    /// Three to a triangle.
    std::vector<std::uint32_t> indices;

    /// The corners go round the quad.
    void addQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// A sheet through rows of `rowLength` vertices each.
    void addGrid(std::span<const Vertex> rows, size_t rowLength);

    /// Lies flat, with the picture's right along +x and its top along +z.
    static Mesh quad(Vec2 size);
    /// Lies like a quad; with an inner radius it is a ring.
    static Mesh disc(float radius, float innerRadius = 0);
    /// Every face shows the whole picture.
    static Mesh box(glm::vec3 size);
    /// A profile of (z, radius) points, z rising, turned about the z axis. The picture's width runs along the profile.
    /// Its height goes round `repeats` times, with its middle on top: 4 shows the same from above and from the side.
    static Mesh lathe(std::span<const Vec2> profile, int repeats = 1);

    bool operator==(const Mesh&) const = default;
};

}  // namespace engine
