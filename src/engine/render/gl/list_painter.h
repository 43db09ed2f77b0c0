// Paints a DrawList, one draw call for each run of quads that share a texture.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/figure_painter.h"

namespace engine::gl {

class ListPainter {
public:
    ListPainter(Textures& textures, FigurePainter& figures);

    /// The index of the last quad that hides the whole canvas; nothing before it needs painting.
    std::optional<size_t> lastCover(const DrawList& list, PixelSize canvasSize);
    /// Of the items before `first`, only the clips count.
    void paint(const DrawList& list, size_t first, const Canvas& canvas);

private:
    struct Corner {
        Vec2 position;
        Vec2 uv;
        glm::vec4 color;
    };

    /// What the quads of one draw call have in common.
    struct Style {
        const Texture* texture = nullptr;
        Filter filter = Filter::Plain;
        bool grey = false;
        bool blended = true;

        bool operator==(const Style&) const = default;
    };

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
};

}  // namespace engine::gl
