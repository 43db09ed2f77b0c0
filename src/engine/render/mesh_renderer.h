// Shows a mesh.
//
//     <mesh shape="quad" size="4 2"/>
//     <mesh shape="box" size="4 1 2"/>
//     <mesh shape="disc" radius="1" innerRadius="0.8"/>
//     <mesh shape="lathe" profile="0 0  0 0.4  30 0.15  30 0" repeats="4"/>     pairs of z and radius
//     <mesh/>                                                                   code gives it its mesh
//
// Each takes the attributes of a Material and of a Drawable too. mesh.h says how the shapes lie.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class MeshRenderer : public Drawable {
public:
    MeshRenderer(Mesh triangles, Material surface) : material(std::move(surface)) { setMesh(std::move(triangles)); }
    MeshRenderer(const Element& data, Bundle& bundle);

    Material material;

    const Mesh& mesh() const { return *mesh_; }
    void setMesh(Mesh triangles) { mesh_ = std::make_shared<const Mesh>(std::move(triangles)); }

    bool describe(Figure& figure, const Viewpoint& viewpoint) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
