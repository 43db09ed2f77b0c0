// Paints what cameras see.
//
// Software GL cannot afford to shade a whole table every frame, let alone with multisampling. So the still things are
// painted once, as the average of several slightly shifted passes, and kept with their depth. A frame copies that
// picture and paints only the moving things over it. Any change to the camera, the light or a still thing is noticed
// by comparing shots.
#pragma once

#include <limits>

#include "engine/render/gl/screen_filters.h"
#include "engine/render/gl/shape_painter.h"

namespace engine::gl {

class ScenePainter {
public:
    ScenePainter(Textures& textures, ShapePainter& shapes) : textures_(textures), shapes_(shapes) {}

    /// Covers the whole canvas.
    void paint(Shot shot, bool blurred, const Canvas& canvas);
    /// Paints a camera's texture, unless it already shows its shot. Changes the bound canvas.
    void develop(const Texture& texture);

private:
    void refreshStills(Shot stills, PixelSize size);
    void paintStills(std::span<const Vec2> shifts);
    void paintOverStills(const Shot& moving, const Canvas& canvas);

    Textures& textures_;
    ShapePainter& shapes_;
    ScreenFilters filters_;

    Shot stills_;
    std::optional<Target> stillPicture_;
    bool stillsSmooth_ = false;
    double stillsChangedAt_ = -std::numeric_limits<double>::infinity();

    std::optional<Target> blurred_;
    std::optional<Target> blurSpare_;
};

}  // namespace engine::gl
