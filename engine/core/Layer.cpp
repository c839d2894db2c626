/*
 * Applies both settings in the constructor, so subclasses begin with them too.
 */
#include "engine/core/Layer.h"

#include "engine/core/Director.h"

namespace eng {

Layer* Layer::create() {
    return eng::create<Layer>();
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::kDesignSize);
}

}  // namespace eng
