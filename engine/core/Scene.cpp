/*
 * Size and corner positioning are set in the constructor, so they hold before any init() runs.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"

namespace eng {

Scene* Scene::create() {
    return eng::create<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::kDesignSize);
}

}  // namespace eng
