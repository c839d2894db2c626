#include "engine/render/ShadedNode.h"

#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramCache.h"

namespace eng {

ShadedNode::ShadedNode() = default;

ShadedNode::~ShadedNode() = default;

void ShadedNode::setGLProgram(GLProgram* program) {
    m_programState = GLProgramState::getOrCreateWithGLProgram(program);
}

GLProgram* ShadedNode::getGLProgram() const {
    GLProgramState* state = getGLProgramState();
    return state == nullptr ? nullptr : state->getGLProgram();
}

void ShadedNode::setGLProgramState(GLProgramState* state) {
    m_programState = state;
}

GLProgramState* ShadedNode::getGLProgramState() const {
    if (!m_programState) {
        // Looked up on first use rather than at construction, so nodes can be built before a GL context exists.
        m_programState = GLProgramState::getOrCreateWithGLProgram(
            GLProgramCache::getInstance()->getGLProgram(GLProgramCache::TEXTURED_COLOR));
    }
    return m_programState.get();
}

}  // namespace eng
