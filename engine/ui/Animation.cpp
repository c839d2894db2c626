/*
 * Collects the frames, frame time and loop count that Animate reads, and adjusts them on the way
 * in so that playback needs no checks for null frames or zero loops.
 */
#include "engine/ui/Animation.h"

#include <algorithm>

#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace eng {

Animation* Animation::create() {
    return eng::create<Animation>();
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerFrame);
    animation->setLoops(loops);
    return animation;
}

bool Animation::init() {
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame != nullptr) m_frames.emplace_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& fileName) {
    if (SpriteFrame* atlasFrame = SpriteFrameCache::getInstance()->findSpriteFrame(fileName)) {
        addSpriteFrame(atlasFrame);
        return;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(fileName);
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSizeInPixels())));
}

void Animation::setDelayPerUnit(float seconds) {
    // Keeps getDuration from going below zero.
    m_delayPerUnit = std::max(seconds, 0.0f);
}

void Animation::setLoops(unsigned loops) {
    // At least one loop keeps the step count in Animate::update above zero when there are frames.
    m_loops = std::max(loops, 1u);
}

// Four frames of 0.1 seconds with 2 loops last 0.8 seconds. Skipped null frames add no time.
float Animation::getDuration() const {
    return m_delayPerUnit * static_cast<float>(m_frames.size()) * static_cast<float>(m_loops);
}

}  // namespace eng
