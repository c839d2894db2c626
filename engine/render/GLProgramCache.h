#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"

namespace eng {

class GLProgram;

// The standard programs, and any the game adds, by key. Built on first use, so a GL context must be current.
class GLProgramCache final {
public:
    // Texture only, colour ignored.
    static constexpr const char* TEXTURED = "textured";
    // Texture times the vertex colour: sprites, labels and most nodes.
    static constexpr const char* TEXTURED_COLOR = "textured_color";
    // Vertex colour only, no texture: coloured rectangles.
    static constexpr const char* SOLID_COLOR = "solid_color";

    static GLProgramCache* getInstance();
    static void destroyInstance();

    // Null (and a log line) for an unknown key.
    GLProgram* getGLProgram(const std::string& key);
    void addGLProgram(GLProgram* program, const std::string& key);

    // Use getInstance(); public only for std::make_unique.
    GLProgramCache();
    ~GLProgramCache();
    GLProgramCache(const GLProgramCache&) = delete;
    GLProgramCache& operator=(const GLProgramCache&) = delete;

private:
    GLProgram* buildStandard(const std::string& key);

    std::unordered_map<std::string, RefPtr<GLProgram>> m_programs;
};

}  // namespace eng
