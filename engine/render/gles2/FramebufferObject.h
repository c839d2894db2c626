#pragma once

#include <cstdint>

namespace eng::gles2 {

// A framebuffer whose colour is a texture, so that what is drawn into it can be sampled and read back.
class FramebufferObject final {
public:
    FramebufferObject() = default;
    ~FramebufferObject();
    FramebufferObject(const FramebufferObject&) = delete;
    FramebufferObject& operator=(const FramebufferObject&) = delete;

    // Attaches the texture as colour; false when the driver calls the result incomplete.
    bool create(uint32_t textureName);
    void destroy();
    void forget() { m_name = 0; }

    uint32_t getName() const { return m_name; }
    bool isValid() const { return m_name != 0; }

private:
    uint32_t m_name = 0;
};

}  // namespace eng::gles2
