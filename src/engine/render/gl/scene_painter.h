// Paints what cameras see.
//
// Software GL cannot afford to shade a whole table every frame, let alone with multisampling. So the still things are
// painted once, as the average of several slightly shifted passes, and kept with their depth. A frame copies that
// picture and paints only the moving things over it. Any change to the camera, the light or a still thing is noticed
// by comparing shots.
#pragma once

#include "engine/render/gl/figure_painter.h"
#include "engine/render/gl/screen_filters.h"

namespace engine::gl {

class ScenePainter {
public:
    /// Gradual smoothing takes one pass a frame, so that a new table does not hold the game up.
    enum class Smoothing { Gradual, AtOnce };

    ScenePainter(Textures& textures, FigurePainter& figures, Smoothing smoothing)
        : textures_(textures), figures_(figures), smoothing_(smoothing) {}

    /// Covers the whole canvas.
    void paint(Shot shot, bool blurred, const Canvas& canvas);
    /// Paints a camera's texture, unless it already shows its shot. Changes the bound canvas.
    void develop(const Texture& texture);

private:
    void refreshStills(Shot stills, const Canvas& canvas);
    /// The first pass is painted on the still picture, and each later one on `spare` and then mixed in.
    void addStillPass(const Canvas& spare);
    void paintOverStills(const Shot& moving, const Canvas& canvas);

    Textures& textures_;
    FigurePainter& figures_;
    Smoothing smoothing_;
    ScreenFilters filters_;

    Shot stills_;
    std::optional<Target> stillPicture_;
    size_t stillPasses_ = 0;

    std::optional<Target> blurred_;
    std::optional<Target> blurSpare_;
};

}  // namespace engine::gl
