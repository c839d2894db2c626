#pragma once

#include <cstdint>

namespace eng::gles2 {

// One GL texture name holding RGBA8888 pixels. Owns the name: it is deleted with the object, unless the context that
// made it is gone (forget()), since deleting a stale name could destroy an object of the next context.
class TextureObject final {
public:
    TextureObject() = default;
    ~TextureObject();
    TextureObject(const TextureObject&) = delete;
    TextureObject& operator=(const TextureObject&) = delete;

    // Uploads width x height pixels (rows from the bottom up as GL counts them; null leaves them undefined).
    bool create(int width, int height, const uint8_t* rgba, bool linearFilter);
    void setLinearFilter(bool linear);
    void destroy();
    void forget() { m_name = 0; }

    uint32_t getName() const { return m_name; }
    bool isValid() const { return m_name != 0; }

private:
    uint32_t m_name = 0;
};

}  // namespace eng::gles2
