// Paints the figures of a Shot.
#pragma once

#include <map>

#include "engine/render/gl/figure_shaders.h"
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
    /// Each figure is painted before the next is sent: a software GPU holds every triangle that it is sent until it
    /// has painted them, which for a whole table comes to megabytes.
    bool figureByFigure = false;
};

class FigurePainter {
public:
    explicit FigurePainter(Textures& textures) : textures_(textures) {}

    /// Onto the bound canvas. If any figure is solid, the canvas's depth must have been cleared.
    void paint(const Viewpoint& viewpoint, std::span<const Figure> figures, const Pass& pass = {});

private:
    Program& programFor(const Figure& figure, const Viewpoint& viewpoint, const Pass& pass);
    void paintSurface(Program& program, const Figure::Surface& surface, const Pass& pass);

    Textures& textures_;
    std::map<FigureStyle, Program> programs_;
    /// The program that has been given this pass's viewpoint last.
    Program* current_ = nullptr;
};

bool anySolid(std::span<const Figure> figures);

}  // namespace engine::gl
