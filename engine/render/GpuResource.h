#pragma once

namespace eng {

// Anything that lives in the GL context (textures, programs, render targets). When a device takes the context away
// (the app went to the background) every resource first forgets its GL names, then rebuilds them in the new
// context from what it kept. Resources register themselves for their whole life.
class GpuResource {
public:
    GpuResource();
    virtual ~GpuResource();
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;

    // The context is gone: drop every GL name without deleting it.
    virtual void forgetGpu() = 0;
    // A new context is current: make the GL objects again.
    virtual void restoreGpu() = 0;

    // Called by the platform layer around a context loss.
    static void forgetAll();
    static void restoreAll();
};

}  // namespace eng
