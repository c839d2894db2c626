#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/GpuResource.h"

namespace eng {

namespace gles2 {
class ProgramObject;
}

// A GLSL ES 1.00 shader program. Vertices reach it through three attributes, bound before linking at
//   0 "a_position" (vec4; x, y, z in points, w = 1), 1 "a_color" (vec4, 0..1), 2 "a_texCoord" (vec2),
// and the renderer sets two uniforms when they exist:
//   "u_projection" (mat4, points of the target -> clip space; vertices are already in world space, there is no
//   model-view matrix) and "u_texture" (sampler2D on unit 0).
// Keeps its sources so it can be built again after the GL context was lost.
class GLProgram final : public Ref, public GpuResource {
public:
    static constexpr const char* ATTRIBUTE_POSITION = "a_position";
    static constexpr const char* ATTRIBUTE_COLOR = "a_color";
    static constexpr const char* ATTRIBUTE_TEX_COORD = "a_texCoord";
    static constexpr unsigned VERTEX_ATTRIB_POSITION = 0;
    static constexpr unsigned VERTEX_ATTRIB_COLOR = 1;
    static constexpr unsigned VERTEX_ATTRIB_TEX_COORD = 2;
    static constexpr const char* UNIFORM_PROJECTION = "u_projection";
    static constexpr const char* UNIFORM_TEXTURE = "u_texture";

    // Shader files found through FileUtils ("SolidColorShader.vsh"). Compiled and linked with the three standard
    // attributes bound; null, with the file names and the compiler's message in the log, on failure.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    static GLProgram* createWithByteArrays(const std::string& vertexSource, const std::string& fragmentSource);

    ~GLProgram() override;

    // Binds an attribute to a position for the next link(); the three standard ones are bound already.
    void bindAttribLocation(const std::string& name, unsigned index);
    // Links again with the bindings so far; false (and a log line) on failure.
    bool link();
    bool isValid() const;

    // -1 when the program has no such active uniform. Cached per name.
    int getUniformLocation(const std::string& name) const;
    // Makes it the program in use, for the renderer's backend.
    void use() const;

    // Where it came from, for the log.
    const std::string& getDescription() const { return m_description; }

    void forgetGpu() override;
    void restoreGpu() override;

    GLProgram();
    bool init(const std::string& vertexSource, const std::string& fragmentSource, const std::string& description);

private:
    std::unique_ptr<gles2::ProgramObject> m_object;
    std::string m_vertexSource;
    std::string m_fragmentSource;
    std::string m_description;
    std::vector<std::pair<std::string, unsigned>> m_attributes;
    mutable std::unordered_map<std::string, int> m_uniformLocations;
};

}  // namespace eng
