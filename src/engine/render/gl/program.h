// A pair of shaders. Everything in this folder is the Renderer's and needs its GL context.
#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine::gl {

/// It is freed with the context.
class Program {
public:
    /// The sources have no version line. A driver that refuses them is a FatalError.
    Program(const std::string& vertexSource, const std::string& fragmentSource);

    void use() const { glUseProgram(id_); }

    // Uniforms, of the program in use. One that the shaders lack is passed over. Names must be literals.
    void set(const char* name, int value) { glUniform1i(locate(name), value); }
    void set(const char* name, float value) { glUniform1f(locate(name), value); }
    void set(const char* name, Vec2 value) { glUniform2fv(locate(name), 1, &value.x); }
    void set(const char* name, glm::vec3 value) { glUniform3fv(locate(name), 1, &value.x); }
    void set(const char* name, glm::vec4 value) { glUniform4fv(locate(name), 1, &value.x); }
    void set(const char* name, const glm::mat3& value) { glUniformMatrix3fv(locate(name), 1, GL_FALSE, &value[0].x); }
    void set(const char* name, const glm::mat4& value) { glUniformMatrix4fv(locate(name), 1, GL_FALSE, &value[0].x); }

private:
    GLint locate(const char* name);

    GLuint id_;
    std::map<std::string_view, GLint> locations_;
};

/// One input of a vertex shader: floats within an array of vertices in main memory.
struct Attribute {
    int floats;
    const void* first;
};

/// Feeds the inputs from location 0 upwards, and no others.
void feed(size_t stride, std::initializer_list<Attribute> attributes);

/// Draws the square from (-1, -1) to (1, 1), whose corners come in at location 0.
void drawSquare();

/// The usual state, which whoever changes it brings back.
inline void blendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// A premultiplied colour without opacity is added to what lies behind it.
inline glm::vec4 premultiplied(Color color, bool added = false) {
    return {glm::vec3(color) * color.a, added ? 0 : color.a};
}

}  // namespace engine::gl
