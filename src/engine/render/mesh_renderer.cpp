/*
 * Makes a mesh from the shape that an element names and offers it for drawing. The mesh is built
 * once, on construction, and then shared by pointer with each figure; setMesh puts a new one in
 * its place and never edits the old.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/io/element.h"

namespace engine {
namespace {

enum class Kind { FromCode, Quad, Box, Disc, Lathe };

std::vector<Vec2> readProfile(const Element& data) {
    const auto numbers = data.get<std::vector<double>>("profile");
    std::vector<Vec2> profile;
    for (size_t i = 0; i + 1 < numbers.size(); i += 2) profile.emplace_back(numbers[i], numbers[i + 1]);
    // Only the ends are compared, since lathe divides by the distance between them. Neighbours may
    // share a z, as in "0 0  0 0.4", which closes the end with a flat cap.
    if (numbers.size() % 2 != 0 || profile.empty() || profile.back().x <= profile.front().x)
        data.fail("a profile is pairs of z and radius, with z rising");
    return profile;
}

Mesh build(Kind kind, const Element& data) {
    switch (kind) {
        case Kind::Quad: return Mesh::quad(data.get<Vec2>("size"));
        case Kind::Box: return Mesh::box(data.get<Vec3>("size"));
        case Kind::Disc: return Mesh::disc(data.get<float>("radius"), data.get("innerRadius", 0.0f));
        case Kind::Lathe: return Mesh::lathe(readProfile(data), data.get("repeats", 1));
        case Kind::FromCode: break;
    }
    return {};
}

}  // namespace

MeshRenderer::MeshRenderer(const Element& data, Bundle& bundle)
    : Drawable(data), material(Material::read(data, bundle)) {
    const auto kind = data.choice<Kind>(
        "shape",
        {{"", Kind::FromCode}, {"quad", Kind::Quad}, {"box", Kind::Box}, {"disc", Kind::Disc}, {"lathe", Kind::Lathe}});
    // Set for FromCode too, with an empty mesh, so that mesh_ is never null.
    setMesh(build(kind, data));
    material.roundOutline = kind == Kind::Lathe;
}

bool MeshRenderer::describe(Figure& figure, const Viewpoint&) const {
    figure.form = Figure::Surface{mesh_, material};
    return !mesh_->indices.empty();
}

}  // namespace engine
