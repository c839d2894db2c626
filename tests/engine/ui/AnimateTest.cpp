/*
 * Plays frame animations on a sprite, stepping the engine with frames(n) and asking after each
 * step which frame is on display. The three animation frames measure 10, 20 and 30 pixels a side
 * and the sprite starts from an image of its own, so both shown() and the content size tell the
 * states apart. Tests that count log lines install a sink only around the calls they watch and
 * remove it before the vector it fills goes out of scope.
 */
#include "tests/engine/ui/UiFixture.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RemoveSelf.h"
#include "engine/core/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/ui/Animate.h"
#include "engine/ui/Animation.h"

namespace eng::test {
namespace {

class AnimateTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        for (int i = 1; i <= 3; ++i) {
            const std::string name = "frame" + std::to_string(i) + ".png";
            addImage(name, 10 * i, 10 * i);
            Texture2D* texture = TextureCache::getInstance()->addImage(name);
            m_frames.push_back(SpriteFrame::createWithTexture(texture, Rect(0, 0, 10 * i, 10 * i)));
            m_keptFrames.emplace_back(m_frames.back());
        }
        m_sprite = Sprite::create("box50.png");
        m_layer->addChild(m_sprite);
        frames(1);
    }

    // Which of the three frames the sprite shows (1..3), or 0 for none of them.
    int shown() const {
        for (size_t i = 0; i < m_frames.size(); ++i) {
            if (m_sprite->isFrameDisplayed(m_frames[i])) return static_cast<int>(i) + 1;
        }
        return 0;
    }

    // Raw pointers, in the form createWithSpriteFrames takes; m_keptFrames owns a reference to
    // each.
    std::vector<SpriteFrame*> m_frames;
    // The frames outlive the frame that drains their autorelease.
    std::vector<RefPtr<SpriteFrame>> m_keptFrames;
    Sprite* m_sprite = nullptr;
};

TEST_F(AnimateTest, FramesFollowEachOtherAtTheirDelayAndTheLastStays) {
    Animation* animation = Animation::createWithSpriteFrames(m_frames, 0.1f);
    Animate* animate = Animate::create(animation);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    m_sprite->runAction(animate);

    std::vector<int> seen;
    // Records a frame only when it differs from the one before, so the list gives the order of
    // changes however many steps each frame lasts.
    for (int frame = 0; frame < 24; ++frame) {
        frames(1);
        if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(m_sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(m_sprite->getContentSize(), Size(30, 30));
}

TEST_F(AnimateTest, LoopsRepeatTheFramesAndTheOriginalFrameCanComeBack) {
    Animation* animation = Animation::createWithSpriteFrames(m_frames, 0.1f, 2);
    animation->setRestoreOriginalFrame(true);
    // Three frames of 0.1 s, played twice.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.6f);
    m_sprite->runAction(Animate::create(animation));

    std::vector<int> seen;
    for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        if (seen.empty() || seen.back() != shown()) seen.push_back(shown());
    }
    // The final 0 is the sprite's original frame put back after the second loop; without the
    // restore the list would end at 3, as in the test above.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 2, 3, 0}));
    EXPECT_EQ(m_sprite->getContentSize(), Size(50, 50));
}

TEST_F(AnimateTest, FramesFromFilesUseTheImageAnAtlasFrameOrThePlaceholder) {
    // This name exists only in the frame cache, with no image behind it, so the animation has to
    // take up this very frame.
    SpriteFrameCache::getInstance()->addSpriteFrame(m_frames[1], "atlas_only.png");
    std::vector<std::string> log;
    setLogSink([&](const std::string& line) { log.push_back(line); });
    Animation* animation = Animation::create();
    animation->addSpriteFrameWithFile("box20.png");
    animation->addSpriteFrameWithFile("atlas_only.png");
    animation->addSpriteFrameWithFile("nowhere.png");
    setLogSink({});

    ASSERT_EQ(animation->getFrames().size(), 3u);
    EXPECT_EQ(animation->getFrames()[0]->getRect().size, Size(20, 20));
    EXPECT_EQ(animation->getFrames()[1].get(), m_frames[1]);
    EXPECT_TRUE(animation->getFrames()[2]->getTexture()->isPlaceholder());
    // Only nowhere.png is reported; finding a name in the cache is no error.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(AnimateTest, TheCacheFindsAnimationsByNameAndAMissingOneIsHarmless) {
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* animation = Animation::createWithSpriteFrames(m_frames, 0.1f);
    cache->addAnimation(animation, "sparkle");
    EXPECT_EQ(cache->getAnimation("sparkle"), animation);

    std::vector<std::string> log;
    setLogSink([&](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(cache->getAnimation("lightning"), nullptr);
    EXPECT_EQ(cache->getAnimation("lightning"), nullptr);
    setLogSink({});
    EXPECT_EQ(log.size(), 1u);

    // A scene that plays a missing animation and then removes its sprite sees the sprite go at once, unchanged.
    const RefPtr<Sprite> kept(m_sprite);
    // Animate::create gets a null animation here and must still return an action: a null one could
    // not lead the sequence on to RemoveSelf.
    m_sprite->runAction(Sequence::create(Animate::create(cache->getAnimation("lightning")), RemoveSelf::create()));
    frames(2);
    EXPECT_EQ(m_sprite->getParent(), nullptr);
    EXPECT_EQ(shown(), 0);

    cache->removeAnimation("sparkle");
    EXPECT_EQ(cache->getAnimation("sparkle"), nullptr);
}

}  // namespace
}  // namespace eng::test
