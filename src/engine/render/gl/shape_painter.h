// Paints the shapes of a Shot.
#pragma once

#include <map>

#include "engine/render/gl/shape_shaders.h"
#include "engine/render/gl/target.h"
#include "engine/render/gl/textures.h"
#include "engine/render/shot.h"

namespace engine::gl {

struct Pass {
    /// The depth texture of the still things that are already on the canvas, and the canvas's size.
    GLuint stillDepth = 0;
    PixelSize canvasSize{1, 1};
    /// One of several passes that are averaged, which can therefore take sharper mipmaps.
    bool supersampled = false;
};

class ShapePainter {
public:
    explicit ShapePainter(Textures& textures) : textures_(textures) {}

    /// Onto the bound canvas. If any shape is solid, the canvas's depth must have been cleared.
    void paint(const Viewpoint& viewpoint, std::span<const Shape> shapes, const Pass& pass = {});

private:
    Program& programFor(const Shape& shape, const Viewpoint& viewpoint, const Pass& pass);
    void paintSurface(Program& program, const Shape::Surface& surface, const Pass& pass);

    Textures& textures_;
    std::map<ShapeStyle, Program> programs_;
    /// The program that has been given this pass's viewpoint last.
    Program* current_ = nullptr;
};

bool anySolid(std::span<const Shape> shapes);

}  // namespace engine::gl
