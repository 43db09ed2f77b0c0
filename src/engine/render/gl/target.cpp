/*
 * Wraps framebuffers and the textures behind them. A Target joins its textures to a framebuffer of
 * its own and frees them when destroyed, except a borrowed colour texture. Clearing a canvas,
 * copying pixels and making a Target all go through Canvas::bind, so each changes what is bound.
 */
#include "engine/render/gl/target.h"

namespace engine::gl {

void Canvas::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glDisable(GL_SCISSOR_TEST);
}

void Canvas::clear(Color color) const {
    bind();
    // Colours are premultiplied by opacity: white at half opacity clears to 0.5 in all four
    // channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void clearDepth() {
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

GLuint makeTexture(PixelSize size, GLenum format, const void* pixels) {
    const bool depth = format == GL_DEPTH_COMPONENT;
    const GLint sized = depth ? GL_DEPTH_COMPONENT24 : format == GL_RED ? GL_R8 : GL_RGBA8;
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexImage2D(GL_TEXTURE_2D, 0, sized, size.x, size.y, 0, format, depth ? GL_UNSIGNED_INT : GL_UNSIGNED_BYTE,
                 pixels);
    // The default minifying filter reads mipmaps, and with level 0 alone the texture would be
    // incomplete and sample as black.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, depth ? GL_NEAREST : GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    return id;
}

Target::Target(PixelSize size, Depth depth) : Target(size, depth, makeTexture(size, GL_RGBA)) { ownsColor_ = true; }

Target::Target(PixelSize size, Depth depth, GLuint borrowedColor)
    : canvas_{0, size},
      color_(borrowedColor),
      depth_(depth == Depth::With ? makeTexture(size, GL_DEPTH_COMPONENT) : 0) {
    glGenFramebuffers(1, &canvas_.framebuffer);
    canvas_.bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
}

Target::~Target() {
    glDeleteFramebuffers(1, &canvas_.framebuffer);
    glDeleteTextures(1, &depth_);
    if (ownsColor_) glDeleteTextures(1, &color_);
}

void copyPixels(const Canvas& from, const Canvas& to) {
    const PixelSize size = to.size;
    to.bind();
    // bind() has set both the draw and the read framebuffer, so the source has to replace the read
    // one afterwards.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::copyTo(const Canvas& canvas) const { copyPixels(canvas_, canvas); }

Target& sized(std::optional<Target>& target, PixelSize size, Target::Depth depth) {
    // emplace destroys the old target first, so texture names taken from it no longer hold;
    // `depth` counts only when one is made.
    if (!target || target->canvas().size != size) target.emplace(size, depth);
    return *target;
}

}  // namespace engine::gl
