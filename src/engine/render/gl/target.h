// Pictures that can be painted into.
#pragma once

#include <GLES3/gl3.h>

#include <optional>

#include "engine/core/math.h"

namespace engine::gl {

/// Where painting goes: a Target, or the window, which is framebuffer 0.
struct Canvas {
    GLuint framebuffer = 0;
    PixelSize size{0, 0};

    /// Sends what follows here, unclipped.
    void bind() const;
    /// Binds it, and clears colour and depth.
    void clear(Color color) const;
};

/// Of the bound canvas, within the clip.
void clearDepth();

/// The colours of one canvas to another of the same size, which is left bound.
void copyPixels(const Canvas& from, const Canvas& to);

/// A new, bound texture of GL_RGBA, GL_RED or GL_DEPTH_COMPONENT.
GLuint makeTexture(PixelSize size, GLenum format, const void* pixels = nullptr);

/// A colour texture, with a depth texture if asked. It must go before its context.
class Target {
public:
    enum class Depth { Without, With };

    Target(PixelSize size, Depth depth);
    /// Paints into a texture that somebody else owns.
    Target(PixelSize size, Depth depth, GLuint borrowedColor);
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    const Canvas& canvas() const { return canvas_; }
    GLuint color() const { return color_; }
    GLuint depth() const { return depth_; }

    /// Copies the colours to a canvas of the same size, and leaves that bound.
    void copyTo(const Canvas& canvas) const;

private:
    Canvas canvas_;
    GLuint color_;
    GLuint depth_;
    bool ownsColor_ = false;
};

/// The target, made anew if it is missing or of another size.
Target& sized(std::optional<Target>& target, PixelSize size, Target::Depth depth);

}  // namespace engine::gl
