#pragma once

#include "engine/core/Scene.h"

namespace eng::test {

// The layer a screen's createScene puts first in its scene, as a T; nullptr when there is none or it is not a T.
template <class T>
T* mainLayer(Scene* scene) {
    if (scene == nullptr || scene->getChildren().empty()) {
        return nullptr;
    }
    return dynamic_cast<T*>(scene->getChildren().front());
}

}  // namespace eng::test
