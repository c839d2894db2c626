/*
 * Maps an action's progress to a frame of an Animation and puts it on the target sprite,
 * remembering the sprite's earlier frame when stop has to bring it back.
 */
#include "engine/ui/Animate.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Animation.h"

namespace eng {

Animate* Animate::create(Animation* animation) {
    return eng::create<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    m_animation = animation;
    // The duration is read once here, while update reads frames and loops afresh.
    return ActionInterval::init(animation != nullptr ? animation->getDuration() : 0.0f);
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No frame has index -1, so the first update after a start sets its frame.
    m_shownIndex = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    m_originalFrame = (sprite != nullptr && m_animation && m_animation->getRestoreOriginalFrame())
                          ? sprite->getSpriteFrame()
                          : nullptr;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(m_target);
    if (sprite == nullptr || !m_animation || m_animation->getFrames().empty()) return;
    const auto& frames = m_animation->getFrames();
    const int total = static_cast<int>(frames.size() * m_animation->getLoops());
    // With 4 frames and 2 loops total is 8: t = 0.5 gives step 4, frame 0 again; t = 1 gives 8,
    // clamped to 7, frame 3.
    const int step = std::clamp(static_cast<int>(t * static_cast<float>(total)), 0, total - 1);
    const int index = step % static_cast<int>(frames.size());
    if (index == m_shownIndex) return;
    m_shownIndex = index;
    sprite->setSpriteFrame(frames[static_cast<size_t>(index)].get());
}

void Animate::stop() {
    if (auto* sprite = dynamic_cast<Sprite*>(m_target); sprite != nullptr && m_originalFrame) {
        sprite->setSpriteFrame(m_originalFrame.get());
    }
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

}  // namespace eng
