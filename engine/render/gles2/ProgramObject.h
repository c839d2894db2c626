#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace eng::gles2 {

// A linked GLSL ES 1.00 program. Owns its GL name like TextureObject does.
class ProgramObject final {
public:
    using AttributeBindings = std::vector<std::pair<std::string, unsigned>>;

    ProgramObject() = default;
    ~ProgramObject();
    ProgramObject(const ProgramObject&) = delete;
    ProgramObject& operator=(const ProgramObject&) = delete;

    // Compiles both stages, binds the attributes to their positions and links. On failure returns false with the
    // compiler's or linker's message in error and leaves no program.
    bool build(const std::string& vertexSource, const std::string& fragmentSource, const AttributeBindings& attributes,
               std::string& error);
    void destroy();
    void forget() { m_name = 0; }

    bool isValid() const { return m_name != 0; }
    uint32_t getName() const { return m_name; }
    // -1 when the program has no active uniform of that name.
    int getUniformLocation(const std::string& name) const;
    void use() const;

    // Setters for the program in use; a location of -1 is ignored, as GL itself does.
    static void setUniform(int location, int value);
    static void setUniform(int location, float value);
    static void setUniformVec2(int location, const float* values);
    static void setUniformVec3(int location, const float* values);
    static void setUniformVec4(int location, const float* values);
    static void setUniformMat4(int location, const float* columnMajor);

private:
    uint32_t m_name = 0;
};

}  // namespace eng::gles2
