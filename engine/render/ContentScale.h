#pragma once

#include "engine/core/Director.h"

namespace eng {

// Pixels of a texture per point of design space.
inline float contentScaleFactor() {
    return Director::getInstance()->getContentScaleFactor();
}

}  // namespace eng
