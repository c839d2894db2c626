/*
 * Wraps the GL state used for drawing and skips blend, texture and program calls that would repeat
 * the last ones. The cache is shared by the whole process and is rebuilt lazily: invalidateCache()
 * only marks it stale, and the next blend, texture, program or draw call resets it. After that,
 * the caller has to set blend, texture and program again before drawing, since drawTriangles()
 * restores only the fixed state and the vertex arrays. Framebuffer, viewport, scissor and colour
 * mask are not cached and go straight to GL.
 */
#include "engine/render/gles2/Device.h"

#include <GLES2/gl2.h>

namespace eng::gles2 {

namespace {

struct Cache {
    bool valid = false;
    uint32_t texture = 0;
    uint32_t program = 0;
    uint32_t blendSource = 0;
    uint32_t blendDestination = 0;
    // True while both buffers are bound and the attribute pointers are set.
    bool arraysReady = false;
};

Cache s_cache;
GLuint s_vertexBuffer = 0;
GLuint s_indexBuffer = 0;

void ensureValid() {
    if (!s_cache.valid) {
        s_cache = Cache{};
        s_cache.valid = true;
        // Zero is a real value here (no texture, no program, GL_ZERO), so "unknown" is all bits
        // set, which makes the next setter call reach GL.
        s_cache.texture = ~0u;
        s_cache.program = ~0u;
        s_cache.blendSource = ~0u;
        s_cache.blendDestination = ~0u;
        glEnable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // bindTexture() tracks a single texture binding, which holds only while unit 0 stays the
        // active one.
        glActiveTexture(GL_TEXTURE0);
    }
}

// The buffers are created on the first draw and kept. The pointers are set once per cache reset,
// as refilling a buffer does not disturb them.
void prepareArrays() {
    if (s_vertexBuffer == 0) {
        glGenBuffers(1, &s_vertexBuffer);
        glGenBuffers(1, &s_indexBuffer);
    }
    if (!s_cache.arraysReady) {
        // glVertexAttribPointer records the buffer bound at that moment, so the binding has to
        // come first. The pointer arguments are then byte offsets into that buffer.
        glBindBuffer(GL_ARRAY_BUFFER, s_vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, s_indexBuffer);
        const auto stride = static_cast<GLsizei>(Device::kVertexStride);
        glEnableVertexAttribArray(Device::kPositionAttribute);
        glVertexAttribPointer(Device::kPositionAttribute, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
        glEnableVertexAttribArray(Device::kColorAttribute);
        // GL_TRUE normalises the bytes, so 255 reaches the shader as 1.0.
        glVertexAttribPointer(Device::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(Device::kColorOffset));
        glEnableVertexAttribArray(Device::kTexCoordAttribute);
        glVertexAttribPointer(Device::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(Device::kTexCoordOffset));
        s_cache.arraysReady = true;
    }
}

}  // namespace

uint32_t Device::getBoundFramebuffer() {
    GLint name = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
    return static_cast<uint32_t>(name);
}

void Device::bindFramebuffer(uint32_t name) {
    glBindFramebuffer(GL_FRAMEBUFFER, name);
}

PixelRect Device::getViewport() {
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, box);
    return {box[0], box[1], box[2], box[3]};
}

void Device::setViewport(const PixelRect& rect) {
    glViewport(rect.x, rect.y, rect.width, rect.height);
}

void Device::clear(float red, float green, float blue, float alpha) {
    // glClear obeys the colour mask and the scissor test, so both are read, opened up for the
    // clear and put back.
    const ChannelMask mask = getColorMask();
    const bool scissor = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    setColorMask(mask);
    if (scissor) {
        glEnable(GL_SCISSOR_TEST);
    }
}

// Leaves the scissor test as it is; when scissoring is off, this clears the whole framebuffer.
void Device::clearInScissor(float red, float green, float blue, float alpha) {
    const ChannelMask mask = getColorMask();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(red, green, blue, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    setColorMask(mask);
}

void Device::setScissor(const PixelRect* rect) {
    if (rect == nullptr) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(rect->x, rect->y, rect->width, rect->height);
}

bool Device::isScissorEnabled() {
    return glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
}

PixelRect Device::getScissor() {
    GLint box[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    return {box[0], box[1], box[2], box[3]};
}

void Device::setColorMask(const ChannelMask& mask) {
    glColorMask(mask[0] ? GL_TRUE : GL_FALSE, mask[1] ? GL_TRUE : GL_FALSE, mask[2] ? GL_TRUE : GL_FALSE,
                mask[3] ? GL_TRUE : GL_FALSE);
}

ChannelMask Device::getColorMask() {
    GLboolean mask[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    return {mask[0] == GL_TRUE, mask[1] == GL_TRUE, mask[2] == GL_TRUE, mask[3] == GL_TRUE};
}

// The two factors are compared as a pair, because glBlendFunc sets both at once.
void Device::setBlend(uint32_t source, uint32_t destination) {
    ensureValid();
    if (s_cache.blendSource != source || s_cache.blendDestination != destination) {
        glBlendFunc(source, destination);
        s_cache.blendSource = source;
        s_cache.blendDestination = destination;
    }
}

void Device::bindTexture(uint32_t name) {
    ensureValid();
    if (s_cache.texture != name) {
        glBindTexture(GL_TEXTURE_2D, name);
        s_cache.texture = name;
    }
}

void Device::useProgram(uint32_t name) {
    ensureValid();
    if (s_cache.program != name) {
        glUseProgram(name);
        s_cache.program = name;
    }
}

// GL may hand a deleted name out again. If texture 7 is deleted and a new one also becomes 7, a
// cache still saying 7 would skip the bind and leave nothing bound.
void Device::forgetTexture(uint32_t name) {
    if (s_cache.texture == name) {
        s_cache.texture = ~0u;
    }
}

void Device::forgetProgram(uint32_t name) {
    if (s_cache.program == name) {
        s_cache.program = ~0u;
    }
}

// Data goes into whatever buffers are bound, so prepareArrays() must run before the uploads.
// Indices are 16 bits, so one draw can address vertices 0 to 65535.
void Device::drawTriangles(const void* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount) {
    ensureValid();
    prepareArrays();
    // Orphaning the buffers each draw lets the driver hand out fresh storage instead of waiting for the last draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * kVertexStride), vertices, GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(uint16_t)), indices,
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr);
}

int Device::getMaxTextureSize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

// The caller's buffer needs width x height x 4 bytes: 10 x 5 pixels take 200.
void Device::readPixels(int x, int y, int width, int height, uint8_t* rgba) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

// Keeps the two buffer names, since the context still owns them; they are bound again at the next
// draw.
void Device::invalidateCache() {
    s_cache.valid = false;
}

// Zeroed names make prepareArrays() generate buffers in the next context.
void Device::forgetContext() {
    s_cache.valid = false;
    s_vertexBuffer = 0;
    s_indexBuffer = 0;
}

}  // namespace eng::gles2
