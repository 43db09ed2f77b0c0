// Paints a DrawList, one draw call for each run of quads that share a texture.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/figure_painter.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

class ListPainter {
public:
    ListPainter(Textures& textures, FigurePainter& figures);

    /// The index of the last quad that hides the whole canvas; nothing before it needs painting. Without one, the
    /// backdrop that was kept goes.
    std::optional<size_t> lastCover(const DrawList& list, PixelSize canvasSize);
    /// Of the items before the cover, only the clips count.
    void paint(const DrawList& list, std::optional<size_t> cover, const Canvas& canvas);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        glm::vec4 color;

        bool operator==(const Corner&) const = default;
    };

    /// What the quads of one draw call have in common.
    struct Style {
        const Texture* texture = nullptr;
        Filter filter = Filter::Plain;
        bool grey = false;
        bool blended = true;

        bool operator==(const Style&) const = default;
    };

    /// The last picture that covered the canvas, as it was painted. In software, copying it is far quicker than
    /// scaling it again.
    struct Backdrop {
        std::optional<Target> painted;
        std::weak_ptr<GpuTexture> texture;
        std::vector<Corner> corners;
    };

    void paintCover(const DrawList::Quad& quad, const Canvas& canvas);
    bool opaque(const DrawList::Quad& quad);
    Filter filterFor(const DrawList::Quad& quad);
    void add(const DrawList::Quad& quad);
    void add(const DrawList::Model& model);
    void add(const DrawList::Clip& clip);
    void flush();

    Textures& textures_;
    FigurePainter& figures_;
    Program coloured_;
    Program grey_;

    PixelSize canvasSize_{1, 1};
    Style style_;
    std::vector<Corner> batch_;
    Backdrop backdrop_;
};

}  // namespace engine::gl
