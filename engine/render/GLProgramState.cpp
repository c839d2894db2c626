/*
 * Pairs a program with named uniform values. Setters only record a value; nothing reaches GL until
 * apply() runs, which resolves names to locations and picks the upload call from the stored type.
 * A table keyed by program hands the same state to whoever asks for it, so a uniform set on such a
 * state changes for all its users.
 */
#include "engine/render/GLProgramState.h"

#include <unordered_map>

#include "engine/render/GLProgram.h"
#include "engine/render/gles2/ProgramObject.h"

namespace eng {

namespace {

// The key is a bare pointer, but the state stored beside it holds a reference to that program, so
// the address cannot be reused while the entry exists.
std::unordered_map<GLProgram*, RefPtr<GLProgramState>>& sharedStates() {
    static std::unordered_map<GLProgram*, RefPtr<GLProgramState>> s_states;
    return s_states;
}

}  // namespace

GLProgramState* GLProgramState::create(GLProgram* program) {
    return eng::create<GLProgramState>(program);
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    if (program == nullptr) {
        return nullptr;
    }
    auto& states = sharedStates();
    auto found = states.find(program);
    if (found != states.end()) {
        return found->second.get();
    }
    GLProgramState* state = create(program);
    states.emplace(program, state);
    return state;
}

void GLProgramState::clearSharedStates() {
    sharedStates().clear();
}

bool GLProgramState::init(GLProgram* program) {
    if (program == nullptr) {
        // A state without a program is refused here, so apply() can use m_program without a check.
        return false;
    }
    m_program = program;
    return true;
}

void GLProgramState::setUniformInt(const std::string& name, int value) {
    set(name, value);
}

void GLProgramState::setUniformFloat(const std::string& name, float value) {
    set(name, value);
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value) {
    set(name, value);
}

void GLProgramState::setUniformVec3(const std::string& name, float x, float y, float z) {
    set(name, Vec3Value{{x, y, z}});
}

void GLProgramState::setUniformVec4(const std::string& name, float x, float y, float z, float w) {
    set(name, Vec4Value{{x, y, z, w}});
}

void GLProgramState::setUniformMat4(const std::string& name, const Mat4& value) {
    set(name, value);
}

void GLProgramState::set(const std::string& name, UniformValue value) {
    // Setting a name again overwrites its value, even with another type, so the list does not grow
    // from frame to frame.
    for (Uniform& uniform : m_uniforms) {
        if (uniform.name == name) {
            uniform.value = value;
            return;
        }
    }
    m_uniforms.push_back({name, value});
}

void GLProgramState::apply() const {
    using gles2::ProgramObject;
    for (const Uniform& uniform : m_uniforms) {
        // Locations are asked for on each call, not stored here, because a relink or a new GL
        // context can change them.
        const int location = m_program->getUniformLocation(uniform.name);
        if (location < 0) {
            continue;
        }
        std::visit(
            [location](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
                    ProgramObject::setUniform(location, value);
                } else if constexpr (std::is_same_v<T, Vec2>) {
                    const float pair[2] = {value.x, value.y};
                    ProgramObject::setUniformVec2(location, pair);
                } else if constexpr (std::is_same_v<T, Vec3Value>) {
                    ProgramObject::setUniformVec3(location, value.values);
                } else if constexpr (std::is_same_v<T, Vec4Value>) {
                    ProgramObject::setUniformVec4(location, value.values);
                } else {
                    // Mat4 is what remains here, so a type added to UniformValue needs its own
                    // branch before this one.
                    ProgramObject::setUniformMat4(location, value.m);
                }
            },
            uniform.value);
    }
}

}  // namespace eng
