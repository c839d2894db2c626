#pragma once

#include "engine/core/ActionInterval.h"
#include "engine/core/RefPtr.h"

namespace eng {

class Animation;
class SpriteFrame;

// Plays an animation's frames on a sprite over the animation's duration; the last frame stays at the end unless the
// animation restores the original frame. A null animation (a name missing from the cache) gives a step of no
// length that changes nothing, and a target that is not a sprite is left alone.
class Animate final : public ActionInterval {
public:
    static Animate* create(Animation* animation);

    bool init(Animation* animation);

    Animation* getAnimation() const { return m_animation.get(); }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_originalFrame;
    int m_shownIndex = -1;
};

}  // namespace eng
