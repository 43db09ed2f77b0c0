/*
 * Compiles and links shader pairs, remembers where their uniforms are, and feeds vertices to them
 * straight from main memory. A refused shader surfaces only when linking fails, with the logs of
 * both stages and of the link in one error.
 */
#include "engine/render/gl/program.h"

#include "engine/core/errors.h"

namespace engine::gl {
namespace {

// GLSL wants the version before anything else, so this goes in as the first of two source strings.
constexpr const char* kPreamble = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
constexpr GLuint kMostAttributes = 4;

std::string complaintOf(GLuint object, decltype(&glGetShaderInfoLog) readLog) {
    char text[1024] = "";
    readLog(object, sizeof text, nullptr, text);
    return text;
}

/// Returns what the compiler had to say.
std::string attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* parts[] = {kPreamble, source.c_str()};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // An attached shader is only marked for deletion, so its log can still be read below.
    glDeleteShader(shader);
    return complaintOf(shader, glGetShaderInfoLog);
}

}  // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : id_(glCreateProgram()) {
    std::string complaints = attach(id_, GL_VERTEX_SHADER, vertexSource);
    complaints += attach(id_, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(id_);
    GLint linked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked)
        throw FatalError("the OpenGL driver refused a shader: " + complaints + complaintOf(id_, glGetProgramInfoLog));
}

GLint Program::locate(const char* name) {
    const auto [entry, isNew] = locations_.try_emplace(name);
    // A missing uniform is remembered too, as -1, which the glUniform calls ignore.
    if (isNew) entry->second = glGetUniformLocation(id_, name);
    return entry->second;
}

// Inputs left enabled by an earlier draw would be read from stale pointers, so the remaining ones
// up to kMostAttributes are switched off.
void feed(size_t stride, std::initializer_list<Attribute> attributes) {
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE, GLsizei(stride), attribute.first);
    }
    while (location < kMostAttributes) glDisableVertexAttribArray(location++);
}

void drawSquare() {
    static constexpr Vec2 kCorners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    feed(sizeof(Vec2), {{2, kCorners}});
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace engine::gl
