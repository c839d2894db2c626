/*
 * Holds named animations in a single shared instance, made on first use, and notes which missing
 * names were already logged.
 */
#include "engine/ui/AnimationCache.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Animation.h"

namespace eng {

namespace {

std::unique_ptr<AnimationCache> s_instance;

}  // namespace

AnimationCache* AnimationCache::getInstance() {
    if (!s_instance) s_instance = std::make_unique<AnimationCache>();
    return s_instance.get();
}

void AnimationCache::destroyInstance() {
    s_instance.reset();
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    // Adding null removes the name, so a later lookup reports it as missing.
    if (animation == nullptr) {
        m_animations.erase(name);
        return;
    }
    m_animations[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    const auto found = m_animations.find(name);
    if (found != m_animations.end()) return found->second.get();
    // insert tells whether the name is new to the set. Names stay there until destroyInstance,
    // even if an animation is added and removed in between.
    if (m_reportedNames.insert(name).second) log("animation cache: no animation named \"%s\"", name.c_str());
    return nullptr;
}

void AnimationCache::removeAnimation(const std::string& name) {
    m_animations.erase(name);
}

}  // namespace eng
