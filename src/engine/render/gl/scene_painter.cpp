#include "engine/render/gl/scene_painter.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/clock.h"

namespace engine::gl {
namespace {

/// In pixels, no two in one row or column. The last pass is not shifted, as it leaves the depth that is kept.
constexpr Vec2 kShifts[] = {{-0.4f, -0.2f}, {0.2f, -0.4f}, {0.4f, 0.2f}, {-0.2f, 0.4f}, {0, 0}};
/// Still things that change again within this many seconds are on the move, and get one pass until they settle.
constexpr double kRestless = 0.2;
/// The blur works on a picture this many pixels high, so it looks the same on every screen.
constexpr int kBlurHeight = 240;

}  // namespace

void ScenePainter::paint(Shot shot, bool blurred, const Canvas& canvas) {
    Shot stills{shot.viewpoint, shot.background};
    std::ranges::copy_if(shot.shapes, std::back_inserter(stills.shapes), &Shape::still);
    std::erase_if(shot.shapes, [](const Shape& shape) { return shape.still; });
    refreshStills(std::move(stills), canvas.size);
    if (!blurred) return paintOverStills(shot, canvas);

    const PixelSize size(std::max(1, canvas.size.x * kBlurHeight / canvas.size.y), kBlurHeight);
    const Target& small = sized(blurred_, size, Target::Depth::With);
    paintOverStills(shot, small.canvas());
    filters_.blur(small, sized(blurSpare_, size, Target::Depth::Without));
    filters_.copy(small, canvas);
}

void ScenePainter::refreshStills(Shot stills, PixelSize size) {
    if (stills.shapes.empty()) {
        stills_ = std::move(stills);
        stillPicture_.reset();
        return;
    }
    const bool changed = !stillPicture_ || stillPicture_->canvas().size != size || stills != stills_;
    if (!changed && stillsSmooth_) return;

    const double time = Clock::get().realTime();
    const double sinceChange = time - stillsChangedAt_;
    stillsSmooth_ = !changed || sinceChange <= 0 || sinceChange > kRestless;
    if (changed) stillsChangedAt_ = time;
    stills_ = std::move(stills);
    sized(stillPicture_, size, Target::Depth::With);
    paintStills(stillsSmooth_ ? std::span<const Vec2>(kShifts) : std::span(kShifts).last(1));
}

void ScenePainter::paintStills(std::span<const Vec2> shifts) {
    const Canvas& kept = stillPicture_->canvas();
    const Target single(kept.size, Target::Depth::With);
    for (size_t done = 0; done < shifts.size(); ++done) {
        Viewpoint shifted = stills_.viewpoint;
        const Vec3 shift(shifts[done] * 2.0f / Vec2(kept.size), 0);
        shifted.projection = glm::translate(Mat4(1), shift) * shifted.projection;
        single.canvas().clear(stills_.background);
        shapes_.paint(shifted, stills_.shapes, {.supersampled = shifts.size() > 1});
        filters_.copy(single, kept, 1 / float(done + 1));
    }
    single.copyTo(kept, GL_DEPTH_BUFFER_BIT);
}

void ScenePainter::paintOverStills(const Shot& moving, const Canvas& canvas) {
    if (stillPicture_) {
        filters_.copy(*stillPicture_, canvas);
        clearDepth();
    } else {
        canvas.clear(moving.background);
    }
    shapes_.paint(moving.viewpoint, moving.shapes, {stillPicture_ ? stillPicture_->depth() : 0, canvas.size});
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
    shapes_.paint(flipped, texture.shot->shapes);
    gpu.mipmapsFresh = false;
}

}  // namespace engine::gl
