/*
 * Copies, mixes and blurs whole pictures by drawing a square over the target canvas. Both filters
 * choose their program first and then go through cover, which binds the canvas and the source and
 * puts the usual blending back afterwards.
 */
#include "engine/render/gl/screen_filters.h"

namespace engine::gl {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec2 corner;
out vec2 vUv;

void main() {
    vUv = corner * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

constexpr const char* kCopy = R"(
in vec2 vUv;
uniform sampler2D picture;
out vec4 pixel;

void main() { pixel = texture(picture, vUv); }
)";

// A Gaussian of nine pixels along one axis; reading between pixels takes two at a time.
constexpr const char* kBlur = R"(
in vec2 vUv;
uniform sampler2D picture;
uniform vec2 stride;
out vec4 pixel;

vec4 pair(float offset) { return texture(picture, vUv + stride * offset) + texture(picture, vUv - stride * offset); }

void main() { pixel = texture(picture, vUv) * 0.2 + pair(1.42) * 0.3 + pair(3.3) * 0.1; }
)";

// A share of 0.25 leaves a quarter of the source and three quarters of what the canvas held,
// opacity included. At 1 blending is off and the source simply replaces it.
void cover(const Canvas& canvas, const Target& source, float share) {
    canvas.bind();
    glBindTexture(GL_TEXTURE_2D, source.color());
    if (share == 1) glDisable(GL_BLEND);
    glBlendColor(0, 0, 0, share);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    drawSquare();
    blendPremultiplied();
}

}  // namespace

ScreenFilters::ScreenFilters() : copy_(kVertex, kCopy), blur_(kVertex, kBlur) {}

void ScreenFilters::copy(const Target& source, const Canvas& canvas, float share) {
    if (share == 1 && canvas.size == source.canvas().size) return source.copyTo(canvas);
    copy_.use();
    cover(canvas, source, share);
}

// Blurs along rows into the spare, then along columns back into the picture, since a texture
// cannot be read while it is being drawn on.
void ScreenFilters::blur(const Target& picture, const Target& spare) {
    const Vec2 pixel = 1.0f / Vec2(picture.canvas().size);
    blur_.use();
    blur_.set("stride", Vec2(pixel.x, 0));
    cover(spare.canvas(), picture, 1);
    blur_.set("stride", Vec2(0, pixel.y));
    cover(picture.canvas(), spare, 1);
}

}  // namespace engine::gl
