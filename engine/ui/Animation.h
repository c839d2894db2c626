#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
// Complete, not declared: the frames are held, and clang needs the type wherever an Animation is destroyed.
#include "engine/render/SpriteFrame.h"

namespace eng {

// A flip-book for a sprite: frames shown one after another, each for the same time, played by Animate.
class Animation final : public Ref {
public:
    static Animation* create();
    // delayPerFrame in seconds; loops: how many times Animate plays the frames (at least 1).
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerFrame,
                                             unsigned loops = 1);

    // Null frames are skipped.
    void addSpriteFrame(SpriteFrame* frame);
    // A loaded atlas frame of that name, else the whole image of the file; when there is neither, the missing-image
    // placeholder (logged by the texture cache), so the flip-book keeps its rhythm.
    void addSpriteFrameWithFile(const std::string& fileName);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return m_frames; }

    // Seconds each frame shows; negative counts as 0.
    void setDelayPerUnit(float seconds);
    float getDelayPerUnit() const { return m_delayPerUnit; }
    void setLoops(unsigned loops);
    unsigned getLoops() const { return m_loops; }
    // On: when Animate ends or is stopped, the sprite shows again what it showed before.
    void setRestoreOriginalFrame(bool restore) { m_restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return m_restoreOriginalFrame; }

    // Seconds for all the loops.
    float getDuration() const;

    bool init();

private:
    std::vector<RefPtr<SpriteFrame>> m_frames;
    float m_delayPerUnit = 0.0f;
    unsigned m_loops = 1;
    bool m_restoreOriginalFrame = false;
};

}  // namespace eng
