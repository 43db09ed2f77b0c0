#include "engine/render/gl/scene_painter.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <utility>

namespace engine::gl {
namespace {

/// In pixels, no two in one row or column. The first pass is not shifted, as it leaves the depth that is kept.
constexpr Vec2 kShifts[] = {{0, 0}, {-0.4f, -0.2f}, {0.4f, 0.2f}, {0.2f, -0.4f}, {-0.2f, 0.4f}};
/// The blur works on a picture this many pixels high, so it looks the same on every screen.
constexpr int kBlurHeight = 240;

}  // namespace

void ScenePainter::paint(Shot shot, bool blurred, const Canvas& canvas) {
    Shot stills{shot.viewpoint, shot.background};
    std::ranges::copy_if(shot.figures, std::back_inserter(stills.figures), &Figure::still);
    std::erase_if(shot.figures, [](const Figure& figure) { return figure.still; });
    refreshStills(std::move(stills), canvas);
    if (!blurred) return paintOverStills(shot, canvas);

    const PixelSize size(std::max(1, canvas.size.x * kBlurHeight / canvas.size.y), kBlurHeight);
    const Target& small = sized(blurred_, size, Target::Depth::With);
    paintOverStills(shot, small.canvas());
    filters_.blur(small, sized(blurSpare_, size, Target::Depth::Without));
    filters_.copy(small, canvas);
}

void ScenePainter::refreshStills(Shot stills, const Canvas& canvas) {
    if (stills.figures.empty()) {
        stills_ = std::move(stills);
        stillPicture_.reset();
        return;
    }
    if (!stillPicture_ || stillPicture_->canvas().size != canvas.size || stills != stills_) {
        stills_ = std::move(stills);
        sized(stillPicture_, canvas.size, Target::Depth::With);
        stillPasses_ = 0;
    }
    while (stillPasses_ < std::size(kShifts)) {
        addStillPass(canvas);
        if (smoothing_ == Smoothing::Gradual) break;
    }
}

void ScenePainter::addStillPass(const Canvas& spare) {
    const Canvas& kept = stillPicture_->canvas();
    Viewpoint shifted = stills_.viewpoint;
    const Vec3 shift(kShifts[stillPasses_++] * 2.0f / Vec2(kept.size), 0);
    shifted.projection = glm::translate(Mat4(1), shift) * shifted.projection;
    const auto paintOn = [&](const Canvas& canvas) {
        canvas.clear(stills_.background);
        // The first pass comes with the rest of a new table, and is not held up.
        figures_.paint(shifted, stills_.figures, {.supersampled = true, .figureByFigure = stillPasses_ > 1});
    };
    if (stillPasses_ == 1) return paintOn(kept);

    // On the frame's canvas, which the still picture covers next: a picture of its own for each pass would raise the
    // memory that a new table takes by a screenful of colour and depth.
    paintOn(spare);
    filters_.copy(*stillPicture_, spare, 1 - 1 / float(stillPasses_));
    copyPixels(spare, kept);
}

void ScenePainter::paintOverStills(const Shot& moving, const Canvas& canvas) {
    if (stillPicture_) {
        filters_.copy(*stillPicture_, canvas);
        clearDepth();
    } else {
        canvas.clear(moving.background);
    }
    figures_.paint(moving.viewpoint, moving.figures, {stillPicture_ ? stillPicture_->depth() : 0, canvas.size});
}

void ScenePainter::develop(const Texture& texture) {
    GpuTexture& gpu = textures_.resident(texture);
    const auto before = std::exchange(gpu.painted, texture.shot);
    if (before && *before == *texture.shot) return;

    // A texture's first row is its top, and a canvas's is its bottom.
    Viewpoint flipped = texture.shot->viewpoint;
    flipped.projection = glm::scale(Mat4(1), Vec3(1, -1, 1)) * flipped.projection;
    const Target target(gpu.size, Target::Depth::With, gpu.id);
    target.canvas().clear(texture.shot->background);
    figures_.paint(flipped, texture.shot->figures);
    // With many targets in flight at once, the software driver sets aside memory for each and never gives it back.
    glFinish();
    gpu.mipmapsFresh = false;
}

}  // namespace engine::gl
