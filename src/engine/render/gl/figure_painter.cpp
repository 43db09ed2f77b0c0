/*
 * Draws figures with OpenGL in the order given, so the caller decides what covers what among
 * transparent ones. `paint` sets up the state of the whole pass, then for each figure picks a
 * program by style, sets its uniforms and draws a mesh or a square. Programs are built at first
 * use and kept. `current_` names the one in use, so that neighbours of the same style share the
 * uniforms of the pass.
 */
#include "engine/render/gl/figure_painter.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>
#include <utility>

namespace engine::gl {
namespace {

constexpr int kStillDepthUnit = 1;
/// A lathe squeezes its picture towards the outline, which must not blur it along its length.
constexpr float kSharperBias = -1.2f;

FigureStyle styleOf(const Figure& figure) {
    using Form = FigureStyle::Form;
    if (const auto* surface = std::get_if<Figure::Surface>(&figure.form))
        return {surface->material.lit ? Form::Lit : Form::Unlit, surface->material.roundOutline};
    return {std::holds_alternative<Figure::Ball>(figure.form) ? Form::Ball : Form::Shadow};
}

bool adds(const Figure& figure) {
    const auto* surface = std::get_if<Figure::Surface>(&figure.form);
    return surface && surface->material.blending == Material::Blending::Add;
}

}  // namespace

bool anySolid(std::span<const Figure> figures) { return std::ranges::any_of(figures, &Figure::solid); }

void FigurePainter::paint(const Viewpoint& viewpoint, std::span<const Figure> figures, const Pass& pass) {
    // The depth of the still things keeps unit 1 throughout; unit 0 is then made active again, so
    // that later binds do not displace it.
    glActiveTexture(GL_TEXTURE0 + kStillDepthUnit);
    glBindTexture(GL_TEXTURE_2D, pass.stillDepth);
    glActiveTexture(GL_TEXTURE0);
    if (anySolid(figures)) glEnable(GL_DEPTH_TEST);
    // The viewpoint and pass may differ from those of the last call, so even the same program must
    // get its uniforms again.
    current_ = nullptr;

    for (const Figure& figure : figures) {
        Program& program = programFor(figure, viewpoint, pass);
        const glm::mat4 modelView = viewpoint.view * figure.matrix;
        program.set("modelView", modelView);
        program.set("tint", premultiplied(figure.color, adds(figure)));
        // Figures that are not solid are still tested against depth but leave none, and so cannot
        // hide what is painted after them.
        glDepthMask(figure.solid());

        if (const auto* surface = std::get_if<Figure::Surface>(&figure.form)) {
            // The inverse transpose keeps normals at right angles to the surface when the scale is
            // uneven.
            program.set("normalMatrix", glm::inverseTranspose(glm::mat3(modelView)));
            if (figure.solid() && figure.color.a < 1) {
                // Its depth goes first, so that its far side does not show through as it fades.
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                // The same program and matrices serve both draws, so the depths agree.
                paintSurface(program, *surface, pass);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
            }
            paintSurface(program, *surface, pass);
        } else if (const auto* ball = std::get_if<Figure::Ball>(&figure.form)) {
            textures_.bind(ball->texture.get(), Filter::Trilinear);
            program.set("gloss", ball->gloss);
            drawSquare();
        } else {
            const auto& shadow = std::get<Figure::Shadow>(figure.form);
            program.set("capsule", glm::vec4(shadow.length, shadow.radii, shadow.blur));
            drawSquare();
        }
        // Waits until the GPU has finished this figure before the next is sent.
        if (pass.figureByFigure) glFinish();
    }
    glDisable(GL_DEPTH_TEST);
}

Program& FigurePainter::programFor(const Figure& figure, const Viewpoint& viewpoint, const Pass& pass) {
    FigureStyle style = styleOf(figure);
    // Part of the key, so one form has separate programs for passes with and without that depth.
    style.behindStills = pass.stillDepth != 0;
    if (!programs_.contains(style)) programs_.emplace(style, figureProgram(style));
    Program& program = programs_.at(style);
    // Stores the new program and compares the one before it; if they are the same, the uniforms
    // below are already set.
    if (std::exchange(current_, &program) == &program) return program;

    program.use();
    program.set("projection", glm::mat4(viewpoint.projection));
    program.set("toLight", glm::vec3(viewpoint.toLight));
    program.set("keyLight", viewpoint.keyLight);
    program.set("ambientLight", viewpoint.ambientLight);
    program.set("stillDepth", kStillDepthUnit);
    // On a canvas of 800 by 600, pixel (400, 300) comes to (0.5, 0.5).
    program.set("pixelToUv", 1.0f / Vec2(pass.canvasSize));
    return program;
}

void FigurePainter::paintSurface(Program& program, const Figure::Surface& surface, const Pass& pass) {
    const Material& material = surface.material;
    textures_.bind(material.texture.get(), Filter::NearestMipmap, material.repeats);
    program.set("tiling", material.tiling);
    program.set("gloss", material.gloss);
    program.set("metal", material.metal);
    program.set("mipmapBias", pass.supersampled || material.roundOutline ? kSharperBias : kMipmapBias);

    const Mesh& mesh = *surface.mesh;
    // The mesh must have a vertex, as `front` of an empty vector is undefined. The addresses below
    // point into this first one, with the size of a vertex as the stride.
    const Vertex& first = mesh.vertices.front();
    feed(sizeof(Vertex), {{3, &first.position}, {3, &first.normal}, {2, &first.uv}, {4, &first.color}});
    // The indices are read from the mesh's own memory, so no element array buffer may be bound
    // here.
    glDrawElements(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, mesh.indices.data());
}

}  // namespace engine::gl
