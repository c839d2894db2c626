#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace eng::gles2 {

// Pixel rectangle of a framebuffer, origin at the bottom left as GL counts.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

using ChannelMask = std::array<bool, 4>;  // red, green, blue, alpha: true writes the channel

// The GL state the renderer changes, with a cache so that a batch only issues what differs from the last one.
// Anything outside the renderer that calls GL (a custom command, the game's own GL calls) may leave GL in another
// state, so the cache is dropped before the renderer draws again.
class Device final {
public:
    // Vertex layout of every draw: position x, y, z (floats), colour r, g, b, a (bytes), texture u, v (floats).
    static constexpr size_t kVertexStride = 24;
    static constexpr size_t kColorOffset = 12;
    static constexpr size_t kTexCoordOffset = 16;
    static constexpr unsigned kPositionAttribute = 0;
    static constexpr unsigned kColorAttribute = 1;
    static constexpr unsigned kTexCoordAttribute = 2;

    static uint32_t getBoundFramebuffer();
    static void bindFramebuffer(uint32_t name);
    static PixelRect getViewport();
    static void setViewport(const PixelRect& rect);

    // Clears the colour (and depth and stencil) of the whole bound framebuffer: all four channels whatever the colour
    // mask, and outside any scissor rectangle too. Both are left as they were.
    static void clear(float red, float green, float blue, float alpha);
    // The same inside the scissor rectangle set now only.
    static void clearInScissor(float red, float green, float blue, float alpha);
    // Null turns scissoring off.
    static void setScissor(const PixelRect* rect);
    static bool isScissorEnabled();
    static PixelRect getScissor();
    static void setColorMask(const ChannelMask& mask);
    static ChannelMask getColorMask();

    // Factors are the GL enum values (GL_ONE, GL_ONE_MINUS_SRC_ALPHA, ...).
    static void setBlend(uint32_t source, uint32_t destination);
    static void bindTexture(uint32_t name);
    static void useProgram(uint32_t name);
    // Called when a texture or program is deleted, so that a new object given the same name is bound again.
    static void forgetTexture(uint32_t name);
    static void forgetProgram(uint32_t name);

    // Draws indexed triangles from vertices of the layout above.
    static void drawTriangles(const void* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount);
    // The largest width or height of a texture the GL takes; 0 without a context.
    static int getMaxTextureSize();
    // Reads RGBA bytes, rows from the bottom up, of the bound framebuffer.
    static void readPixels(int x, int y, int width, int height, uint8_t* rgba);

    static void invalidateCache();
    // The context is gone: forget every name without deleting it.
    static void forgetContext();
};

}  // namespace eng::gles2
