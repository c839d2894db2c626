/*
 * Queues the object in the one shared pool and returns it, so the call can be chained.
 */
#include "engine/core/Ref.h"

#include "engine/core/AutoreleasePool.h"

namespace eng {

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace eng
