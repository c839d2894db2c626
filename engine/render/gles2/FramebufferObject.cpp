/*
 * Wraps a texture in a GL framebuffer and keeps its name only once GL reports it complete, leaving
 * the texture's ownership with the caller.
 */
#include "engine/render/gles2/FramebufferObject.h"

#include <GLES2/gl2.h>

#include "engine/render/gles2/Device.h"

namespace eng::gles2 {

FramebufferObject::~FramebufferObject() {
    destroy();
}

bool FramebufferObject::create(uint32_t textureName) {
    destroy();
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    if (name == 0) {
        return false;
    }
    // Read after destroy(), so it cannot be this object's old, deleted name. Restoring it keeps
    // create() from redirecting the caller's drawing.
    const uint32_t previous = Device::getBoundFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureName, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) {
        glDeleteFramebuffers(1, &name);
        return false;
    }
    m_name = name;
    return true;
}

void FramebufferObject::destroy() {
    if (m_name != 0) {
        const GLuint name = m_name;
        glDeleteFramebuffers(1, &name);
        m_name = 0;
    }
}

}  // namespace eng::gles2
