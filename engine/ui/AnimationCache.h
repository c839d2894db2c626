#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/core/RefPtr.h"

namespace eng {

class Animation;

// Animations shared by name across scenes.
class AnimationCache final {
public:
    static AnimationCache* getInstance();
    static void destroyInstance();

    // Replaces an animation kept under the same name.
    void addAnimation(Animation* animation, const std::string& name);
    // Null when none has that name (logged once per name): callers must expect it.
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name);

    // Use getInstance(); public only for std::make_unique.
    AnimationCache() = default;
    AnimationCache(const AnimationCache&) = delete;
    AnimationCache& operator=(const AnimationCache&) = delete;

private:
    std::unordered_map<std::string, RefPtr<Animation>> m_animations;
    mutable std::set<std::string> m_reportedNames;
};

}  // namespace eng
