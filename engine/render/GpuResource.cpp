#include "engine/render/GpuResource.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

// Never destroyed: a resource held by a static of its own (a game singleton) unregisters at exit, after every
// function-local static has gone.
std::vector<GpuResource*>& registry() {
    static auto* s_resources = new std::vector<GpuResource*>;
    return *s_resources;
}

}  // namespace

GpuResource::GpuResource() {
    registry().push_back(this);
}

GpuResource::~GpuResource() {
    auto& resources = registry();
    resources.erase(std::remove(resources.begin(), resources.end(), this), resources.end());
}

void GpuResource::forgetAll() {
    for (GpuResource* resource : registry()) {
        resource->forgetGpu();
    }
}

void GpuResource::restoreAll() {
    // A copy: restoring may make helper objects that register themselves.
    const std::vector<GpuResource*> resources = registry();
    for (GpuResource* resource : resources) {
        resource->restoreGpu();
    }
}

}  // namespace eng
