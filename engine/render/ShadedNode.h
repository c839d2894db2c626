#pragma once

#include "engine/core/Node.h"
#include "engine/core/RefPtr.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgramState.h"

namespace eng {

class GLProgram;

// A node that draws with a shader program and a blend function of its own: sprites, labels, progress displays,
// particles and skeletons. Starts with the standard textured-and-coloured program and premultiplied-alpha blending.
class ShadedNode : public Node {
public:
    ShadedNode();
    ~ShadedNode() override;

    // Uses the program's shared state: nodes with the same program keep batching together.
    void setGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const;
    // A state of the node's own carries uniform values that differ from other nodes'.
    void setGLProgramState(GLProgramState* state);
    // The standard textured-and-coloured program's shared state until another is set.
    GLProgramState* getGLProgramState() const;

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

private:
    mutable RefPtr<GLProgramState> m_programState;
    BlendFunc m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
};

}  // namespace eng
