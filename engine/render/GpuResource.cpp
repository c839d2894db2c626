#include "engine/render/GpuResource.h"

#include <algorithm>
#include <vector>

namespace eng {

namespace {

std::vector<GpuResource*>& registry() {
    static std::vector<GpuResource*> s_resources;
    return s_resources;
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
