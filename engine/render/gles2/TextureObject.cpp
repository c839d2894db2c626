#include "engine/render/gles2/TextureObject.h"

#include <GLES2/gl2.h>

#include "engine/render/gles2/Device.h"

namespace eng::gles2 {

TextureObject::~TextureObject() {
    destroy();
}

bool TextureObject::create(int width, int height, const uint8_t* rgba, bool linearFilter) {
    destroy();
    // Only this upload's own errors count: one left pending by earlier drawing must not turn a good image into the
    // placeholder.
    // Bounded, since a lost context may answer an error for ever.
    for (int pending = 0; pending < 32 && glGetError() != GL_NO_ERROR; ++pending) {
    }
    GLuint name = 0;
    glGenTextures(1, &name);
    if (name == 0) {
        return false;
    }
    m_name = name;
    Device::bindTexture(m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Non-power-of-two sizes are the rule for single images; GLES 2 samples them only when clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    setLinearFilter(linearFilter);
    return glGetError() == GL_NO_ERROR;
}

void TextureObject::setLinearFilter(bool linear) {
    if (m_name == 0) {
        return;
    }
    Device::bindTexture(m_name);
    const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

void TextureObject::destroy() {
    if (m_name != 0) {
        Device::forgetTexture(m_name);
        const GLuint name = m_name;
        glDeleteTextures(1, &name);
        m_name = 0;
    }
}

}  // namespace eng::gles2
