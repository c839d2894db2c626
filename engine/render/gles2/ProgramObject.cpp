/*
 * Builds a GL program from two shader sources and passes uniforms to it. build() compiles, binds
 * attributes and links, and stores the name only when all of that succeeded. Binding goes through
 * the Device cache, so use() is cheap to repeat. The uniform setters are static and write to
 * whichever program GL has in use, so use() has to come before them.
 */
#include "engine/render/gles2/ProgramObject.h"

#include <GLES2/gl2.h>

#include "engine/render/gles2/Device.h"

namespace eng::gles2 {

namespace {

// GL is asked for the length first; without a log the result is empty and no second call is made.
std::string shaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        glGetShaderInfoLog(shader, length, nullptr, text.data());
    }
    return text;
}

std::string programLog(GLuint program) {
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) {
        glGetProgramInfoLog(program, length, nullptr, text.data());
    }
    return text;
}

// Returns 0 on failure, with the stage named in error and the shader already deleted, so the
// caller has only its other objects to release.
GLuint compile(GLenum stage, const std::string& source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = (stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + shaderLog(shader);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

ProgramObject::~ProgramObject() {
    destroy();
}

bool ProgramObject::build(const std::string& vertexSource, const std::string& fragmentSource,
                          const AttributeBindings& attributes, std::string& error) {
    // The old program goes first, so a failed build leaves the object invalid rather than holding
    // the earlier program.
    destroy();
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) {
        return false;
    }
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Attribute positions take effect at link time, so they have to be bound before glLinkProgram.
    for (const auto& [name, index] : attributes) {
        glBindAttribLocation(program, index, name.c_str());
    }
    glLinkProgram(program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    // Doing it before the status check covers both outcomes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        error = "link: " + programLog(program);
        glDeleteProgram(program);
        return false;
    }
    m_name = program;
    return true;
}

void ProgramObject::destroy() {
    if (m_name != 0) {
        // The cache must drop the name, or a later program given the same one would not be put in
        // use.
        Device::forgetProgram(m_name);
        glDeleteProgram(m_name);
        m_name = 0;
    }
}

// Locations belong to one link of the program, so they have to be looked up again after each
// build().
int ProgramObject::getUniformLocation(const std::string& name) const {
    return m_name == 0 ? -1 : glGetUniformLocation(m_name, name.c_str());
}

// Without a built program the name is 0, which leaves no program in use.
void ProgramObject::use() const {
    Device::useProgram(m_name);
}

void ProgramObject::setUniform(int location, int value) {
    glUniform1i(location, value);
}

void ProgramObject::setUniform(int location, float value) {
    glUniform1f(location, value);
}

void ProgramObject::setUniformVec2(int location, const float* values) {
    glUniform2fv(location, 1, values);
}

void ProgramObject::setUniformVec3(int location, const float* values) {
    glUniform3fv(location, 1, values);
}

void ProgramObject::setUniformVec4(int location, const float* values) {
    glUniform4fv(location, 1, values);
}

// GLES 2 accepts only GL_FALSE for transpose, so the matrix must already be in column order.
void ProgramObject::setUniformMat4(int location, const float* columnMajor) {
    glUniformMatrix4fv(location, 1, GL_FALSE, columnMajor);
}

}  // namespace eng::gles2
