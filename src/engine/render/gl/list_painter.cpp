/*
 * Turns a draw list into GL calls while keeping the order of its items. Quads are placed in clip
 * space on the CPU and gathered in batch_ until the style changes, or until a model or clip forces
 * a flush. lastCover finds the quad that makes everything before it needless, and its result is
 * meant for paint with the same list and canvas size. A covering picture is kept as a backdrop and
 * copied while its texture, corners and canvas size stay the same.
 */
#include "engine/render/gl/list_painter.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"

namespace engine::gl {
namespace {

/// How far a model may reach in front of and behind its holder.
constexpr double kModelDepth = 4096;
/// Bilinear reading skips no texel until a pixel spans two.
constexpr float kMostPlainShrinking = 1.9f;

// Positions arrive in clip space already, so quads with different transforms can share a draw
// call.
constexpr const char* kVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    vUv = uv;
    vColor = color;
}
)";

constexpr const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 pixel;

void main() {
    pixel = texture(picture, vUv, MIPMAP_BIAS) * vColor;
#if GREY
    pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));
#endif
}
)";

// Both switches are compiled in, so grey and coloured quads need separate programs.
Program quadProgram(bool grey) {
    return {kVertex, fmt::format("#define MIPMAP_BIAS {}\n#define GREY {:d}\n{}", kMipmapBias, grey, kFragment)};
}

/// From pixels, with y downwards, to GL's -1 to 1.
Affine toClipSpace(PixelSize size) { return {{2.0f / float(size.x), 0}, {0, -2.0f / float(size.y)}, {-1, 1}}; }

// On a canvas 100 pixels wide the area must hold 0.49 and 99.51, just outside the outermost
// centres at 0.5 and 99.5.
bool covers(const Rect& area, PixelSize size) {
    // Reaching the centres of the outermost pixels is enough.
    return area.contains(Vec2(0.49f)) && area.contains(Vec2(size) - 0.49f);
}

}  // namespace

ListPainter::ListPainter(Textures& textures, FigurePainter& figures)
    : textures_(textures), figures_(figures), coloured_(quadProgram(false)), grey_(quadProgram(true)) {}

std::optional<size_t> ListPainter::lastCover(const DrawList& list, PixelSize canvasSize) {
    std::optional<size_t> cover;
    bool clipped = false;
    for (size_t i = 0; i < list.items.size(); ++i) {
        // Each clip replaces the one before, so one that spans the canvas lifts an earlier,
        // narrower one.
        if (const auto* clip = std::get_if<DrawList::Clip>(&list.items[i])) clipped = !covers(clip->area, canvasSize);
        const auto* quad = std::get_if<DrawList::Quad>(&list.items[i]);
        // The bounds of a turned or slanted quad can span the canvas while its corners leave parts
        // bare.
        if (!quad || clipped || quad->transform.xAxis.y != 0 || quad->transform.yAxis.x != 0) continue;
        if (covers(quad->transform.bounds(quad->area), canvasSize) && opaque(*quad)) cover = i;
    }
    // Without a cover, as under a table, the last one's picture would only hold a screenful of memory.
    if (!cover) backdrop_.painted.reset();
    return cover;
}

void ListPainter::paint(const DrawList& list, std::optional<size_t> cover, const Canvas& canvas) {
    canvas.bind();
    canvasSize_ = canvas.size;
    if (cover) paintCover(std::get<DrawList::Quad>(list.items[*cover]), canvas);
    for (size_t i = 0; i < list.items.size(); ++i) {
        // Clips before the cover still run, because the last of them stays in force for the items
        // after it.
        if (!cover || i > *cover || std::holds_alternative<DrawList::Clip>(list.items[i]))
            std::visit([this](const auto& item) { add(item); }, list.items[i]);
    }
    flush();
}

void ListPainter::paintCover(const DrawList::Quad& quad, const Canvas& canvas) {
    // With batch_ empty this draws nothing yet; it only works out the corners, which also serve as
    // the key for the kept backdrop.
    add(quad);
    if (!quad.texture || quad.grey) return flush();

    // Only a picture from a file counts as opaque, and that never changes.
    const bool kept = backdrop_.painted && backdrop_.texture.lock() == quad.texture->gpu &&
                      backdrop_.corners == batch_ && backdrop_.painted->canvas().size == canvas.size;
    if (!kept) {
        backdrop_.texture = quad.texture->gpu;
        backdrop_.corners = batch_;
        sized(backdrop_.painted, canvas.size, Target::Depth::Without).canvas().bind();
        flush();
    }
    // When the backdrop was kept, the corners were never drawn, and left here they would be
    // painted with the next run.
    batch_.clear();
    backdrop_.painted->copyTo(canvas);
}

bool ListPainter::opaque(const DrawList::Quad& quad) {
    return quad.blend == Blend::Normal && quad.top.a >= 1 && quad.bottom.a >= 1 &&
           (!quad.texture || textures_.resident(*quad.texture).opaque);
}

Filter ListPainter::filterFor(const DrawList::Quad& quad) {
    if (!quad.texture) return Filter::Plain;
    const Vec2 pixels = quad.area.size * Vec2(glm::length(quad.transform.xAxis), glm::length(quad.transform.yAxis));
    // A source 512 texels wide on 256 pixels gives 2, which is past the limit. The absolute value
    // allows for mirrored sources, whose size is negative.
    const Vec2 shrinking = glm::abs(quad.source.size * Vec2(textures_.resident(*quad.texture).size) / pixels);
    // The lesser of the two, or the squeezed middle of a nine-slice picture would be blurred both ways.
    return std::min(shrinking.x, shrinking.y) > kMostPlainShrinking ? Filter::NearestMipmap : Filter::Plain;
}

void ListPainter::add(const DrawList::Quad& quad) {
    if (quad.top.a <= 0 && quad.bottom.a <= 0) return;
    const Style style{quad.texture, filterFor(quad), quad.grey, !opaque(quad)};
    // flush draws with style_, so it has to come before the new style is stored.
    if (style != style_) flush();
    style_ = style;

    const Affine placement = toClipSpace(canvasSize_) * quad.transform;
    for (const Vec2 at : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        batch_.push_back({placement * (quad.area.origin + quad.area.size * at),
                          quad.source.origin + quad.source.size * at,
                          premultiplied(at.y == 0 ? quad.top : quad.bottom, quad.blend == Blend::Add)});
    }
}

void ListPainter::add(const DrawList::Model& model) {
    // Quads gathered so far lie beneath the model and must reach the canvas first.
    flush();
    const Affine placement = toClipSpace(canvasSize_) * model.transform;
    Shot shot{.viewpoint = {.ambientLight = Scene::get().ambientLight}};
    // The y axis is negated because y points up in a model and down in a list. Depths from -4096
    // to 4096 map to -1 to 1.
    shot.viewpoint.projection = {
        {placement.xAxis, 0, 0}, {-placement.yAxis, 0, 0}, {0, 0, 1 / kModelDepth, 0}, {placement.origin, 0, 1}};
    shot.gather(*model.node, kAllLayers, {1, 1, 1, model.opacity});
    // Clearing for each solid model lets a later one cover earlier ones, whatever their depths.
    if (anySolid(shot.figures)) clearDepth();
    figures_.paint(shot.viewpoint, shot.figures);
}

void ListPainter::add(const DrawList::Clip& clip) {
    flush();
    const PixelSize from = glm::round(glm::clamp(clip.area.origin, Vec2(0), Vec2(canvasSize_)));
    // The end is never less than the start, as glScissor refuses a negative size.
    const PixelSize to = glm::round(glm::clamp(clip.area.end(), Vec2(from), Vec2(canvasSize_)));
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom: on a canvas 600 high, a clip from 100 to 300 starts at 600 -
    // 300 = 300.
    glScissor(from.x, canvasSize_.y - to.y, to.x - from.x, to.y - from.y);
}

void ListPainter::flush() {
    if (batch_.empty()) return;
    (style_.grey ? grey_ : coloured_).use();
    textures_.bind(style_.texture, style_.filter);
    // GL gets pointers into batch_, so it must not change before the draw call.
    feed(sizeof(Corner), {{2, &batch_[0].position}, {2, &batch_[0].uv}, {4, &batch_[0].color}});
    if (!style_.blended) glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(batch_.size()));
    glEnable(GL_BLEND);
    batch_.clear();
}

}  // namespace engine::gl
