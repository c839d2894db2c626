// The bubble games' scaling, sprite and sound helpers.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Animation.h"
#include "game/app/Globals.h"
#include "game/bubble/CommonUtiles.h"
#include "tests/support/Harness.h"

namespace {

// The window factors are globals, so they are set again before each test. The expected scales
// below derive from them: 1024 / 650 is about 1.575 across and 768 / 480 is 1.6 down.
class CommonUtilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fScaleX = 1024.0f / 650.0f;
        fScaleY = 768.0f / 480.0f;
        fScaleN = fScaleX;
        fScaleRetina = 1.0f;
    }
    // As a member it is constructed before SetUp runs, so the factors set there are the ones in
    // force during the test.
    eng::test::Harness m_harness;
};

// Walks through the numbers 0 to 22 and expects an empty event log, so the switch has to be
// checked before anything reaches the audio engine.
TEST_F(CommonUtilesTest, TheSoundTableIsSilentWhileSoundEffectIsOff) {
    sound_effect = false;
    eng::AudioEngine::getInstance().setEffectsVolume(0.3f);
    // Clearing comes after the volume is set, so that this preparation does not count as an event
    // of the sound table.
    m_harness.getAudio().clear();
    for (int n = 0; n <= 22; ++n) CommonUtiles::playBtnClkSound(n);
    EXPECT_TRUE(m_harness.getAudio().getEvents().empty()) << "not even the effect volume changes";
}

TEST_F(CommonUtilesTest, WithSoundEffectOnEachNumberPlaysItsFileAtFullVolume) {
    sound_effect = true;
    eng::AudioEngine::getInstance().setEffectsVolume(0.3f);
    m_harness.getAudio().clear();
    CommonUtiles::playBtnClkSound(13);
    CommonUtiles::playBtnClkSound(21);
    CommonUtiles::playBtnClkSound(22);
    // Three calls but two files: number 22 has no sound and adds nothing to the list.
    EXPECT_EQ(m_harness.getAudio().getPlayedFiles(),
              (std::vector<std::string>{"sound_shoot.mp3", "sound_boss_kill2.mp3"}));
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance().getEffectsVolume(), 1.0f) << "also for a number without a sound";
    EXPECT_STREQ(CommonUtiles::bubbleSoundFile(1), "sound_amazing.mp3");
    EXPECT_STREQ(CommonUtiles::bubbleSoundFile(16), "sound_water_changecolour.mp3");
    // A number without a sound gives nullptr and not an empty string, so a caller has to check for
    // null before using the name.
    EXPECT_EQ(CommonUtiles::bubbleSoundFile(0), nullptr);
}

TEST_F(CommonUtilesTest, SpritesTakeTheirScaleFromTheWindowFactorsAndJoinTheirParent) {
    eng::Node* parent = eng::Node::create();
    m_harness.runInNewScene(parent);

    // With the flag true both axes take the width factor, here 1.575 * 0.5, or about 0.788, so the
    // picture keeps its proportions.
    eng::Sprite* byWidth = CommonUtiles::newSpriteWidth("bubble_1.png", 10, 20, parent, 3, true, 0.5f);
    EXPECT_NEAR(byWidth->getScaleX(), 1.575f * 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(byWidth->getScaleY(), byWidth->getScaleX());
    EXPECT_EQ(byWidth->getParent(), parent);
    EXPECT_EQ(byWidth->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(byWidth->getPosition().x, 10.0f);

    // With the flag false both axes take the height factor instead, 1.6.
    EXPECT_FLOAT_EQ(CommonUtiles::newSpriteWidth("bubble_1.png", 0, 0, parent, 0, false, 1)->getScaleX(), 1.6f);
    // newSprite scales each axis by its own factor, so at size 2 the sprite is about 3.15 wide and
    // 3.2 high and its proportions change slightly.
    eng::Sprite* stretched = CommonUtiles::newSprite("bubble_1.png", 0, 0, parent, 0, false, 2);
    EXPECT_NEAR(stretched->getScaleX(), 2 * 1.575f, 1e-3f);
    EXPECT_FLOAT_EQ(stretched->getScaleY(), 3.2f);
    EXPECT_FLOAT_EQ(CommonUtiles::newBgSprite("bg_game.png", 512, 384, parent, 0)->getScaleX(), 1.0f);

    // Both setters replace the scale and do not multiply it: the size of 2 is gone afterwards. The
    // first puts the width factor on the vertical axis and the second puts the height factor back.
    CommonUtiles::setAdjustScale(stretched);
    EXPECT_NEAR(stretched->getScaleY(), 1.575f, 1e-3f);
    CommonUtiles::setNormalScale(stretched);
    EXPECT_FLOAT_EQ(stretched->getScaleY(), 1.6f);
}

TEST_F(CommonUtilesTest, AnAnimationHasOneFramePerNumber) {
    eng::Animation* animation = CommonUtiles::newAnimation("lightning_line_", 1, 4, 0.05f, true);
    EXPECT_EQ(animation->getFrames().size(), 4u);
    // Four frames of 0.05 s each make 0.2 s.
    EXPECT_FLOAT_EQ(animation->getDuration(), 0.2f);
    EXPECT_TRUE(animation->getRestoreOriginalFrame());
    // A last argument range without frames still gives an animation object, only an empty one, so
    // the result can be used without a null check.
    EXPECT_TRUE(CommonUtiles::newAnimation("lightning_line_", 1, 0, 0.05f, false)->getFrames().empty());
    m_harness.frames(1);
}

}  // namespace
