#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Mat4.h"
#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Types.h"

namespace eng {

class GLProgram;

// A program together with values for its own uniforms, applied each time the renderer draws with it.
// Nodes that share a state batch together; give a node its own state (create) when its uniform values must differ
// from other nodes' in the same frame.
class GLProgramState final : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    // The one shared state of a program, without uniforms of its own: what nodes get from setGLProgram.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    // Forgets the shared states (the program cache does this when it is dropped).
    static void clearSharedStates();

    GLProgram* getGLProgram() const { return m_program.get(); }

    // A uniform the program lacks is kept but ignored, as GL ignores it.
    void setUniformInt(const std::string& name, int value);
    void setUniformFloat(const std::string& name, float value);
    void setUniformVec2(const std::string& name, const Vec2& value);
    void setUniformVec3(const std::string& name, float x, float y, float z);
    void setUniformVec4(const std::string& name, float x, float y, float z, float w);
    void setUniformMat4(const std::string& name, const Mat4& value);

    // Uploads the values to the program, which must be in use (the renderer's backend calls it).
    void apply() const;

    bool init(GLProgram* program);

private:
    struct Vec3Value {
        float values[3];
    };
    struct Vec4Value {
        float values[4];
    };
    using UniformValue = std::variant<int, float, Vec2, Vec3Value, Vec4Value, Mat4>;
    struct Uniform {
        std::string name;
        UniformValue value;
    };

    void set(const std::string& name, UniformValue value);

    RefPtr<GLProgram> m_program;
    std::vector<Uniform> m_uniforms;
};

}  // namespace eng
