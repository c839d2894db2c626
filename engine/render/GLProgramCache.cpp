/*
 * Hands out shader programs by string key and holds references to them. A lookup first tries the
 * map, then compiles one of three built-in source pairs and stores the result under its key. The
 * single instance is made on first request and can be dropped and made again later.
 */
#include "engine/render/GLProgramCache.h"

#include "engine/core/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"

namespace eng {

namespace {

std::unique_ptr<GLProgramCache> s_instance;

// This pair declares no a_color, so vertex colours have no effect on what it draws.
constexpr const char* kTexturedVertex = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* kTexturedFragment = R"(
precision mediump float;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

constexpr const char* kTexturedColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

// Colour and texel are multiplied channel by channel, with no further multiply by alpha. For
// premultiplied blending both must therefore be premultiplied: colour (0.5, 0.5, 0.5, 0.5) times
// texel (0.8, 0, 0, 0.8) gives (0.4, 0, 0, 0.4).
constexpr const char* kTexturedColorFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

constexpr const char* kSolidColorVertex = R"(
attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_projection;
varying lowp vec4 v_color;
void main() {
    gl_Position = u_projection * a_position;
    v_color = a_color;
}
)";

constexpr const char* kSolidColorFragment = R"(
precision mediump float;
varying lowp vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

}  // namespace

GLProgramCache* GLProgramCache::getInstance() {
    if (!s_instance) {
        s_instance = std::make_unique<GLProgramCache>();
    }
    return s_instance.get();
}

void GLProgramCache::destroyInstance() {
    // The shared states hold references to their programs, so dropping the cache alone would leave
    // those programs alive.
    GLProgramState::clearSharedStates();
    s_instance.reset();
}

GLProgramCache::GLProgramCache() = default;

GLProgramCache::~GLProgramCache() = default;

GLProgram* GLProgramCache::getGLProgram(const std::string& key) {
    auto found = m_programs.find(key);
    if (found != m_programs.end()) {
        return found->second.get();
    }
    GLProgram* program = buildStandard(key);
    // A failed build is not stored, so the next request for the key tries and logs again.
    if (program != nullptr) {
        m_programs.emplace(key, program);
    }
    return program;
}

void GLProgramCache::addGLProgram(GLProgram* program, const std::string& key) {
    if (program != nullptr) {
        // Assignment replaces an earlier entry, so a program added under a standard key is
        // returned in place of the built-in one.
        m_programs[key] = program;
    }
}

GLProgram* GLProgramCache::buildStandard(const std::string& key) {
    if (key == TEXTURED) {
        return GLProgram::createWithByteArrays(kTexturedVertex, kTexturedFragment);
    }
    if (key == TEXTURED_COLOR) {
        return GLProgram::createWithByteArrays(kTexturedColorVertex, kTexturedColorFragment);
    }
    if (key == SOLID_COLOR) {
        return GLProgram::createWithByteArrays(kSolidColorVertex, kSolidColorFragment);
    }
    log("GLProgramCache: no program \"%s\"", key.c_str());
    return nullptr;
}

}  // namespace eng
