// Passes over a whole canvas.
#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/target.h"

namespace engine::gl {

class ScreenFilters {
public:
    ScreenFilters();

    /// Stretches `source` over the canvas, which it leaves bound. The source gets this share of each pixel.
    void copy(const Target& source, const Canvas& canvas, float share = 1);
    /// By a few pixels; `spare` is of the same size.
    void blur(const Target& picture, const Target& spare);

private:
    Program copy_;
    Program blur_;
};

}  // namespace engine::gl
