// The bath on the headless harness, driven by touches at screen points and the clock: the entry, the paging of the
// tool panel, each tool's step on the pony's spots, the pony leaving the tub, and the whole bath from house 3 to the
// level-complete popup with the next house stored.
#include "game/care/Bath_View.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/Pony_Skeleton.h"
#include "game/app/Slot_Family.h"
#include "game/app/setting_panel.h"
#include "game/care/BathSteps.h"
#include "game/care/BathTools.h"
#include "game/screens/Level_Screen.h"
#include "tests/game/support/HouseFromMap.h"
#include "tests/support/Harness.h"

namespace {

// Seconds from the build until the entry is over: the panel is in, the plates have popped in, the pony sits in
// the tub and the first hint runs.
constexpr float kEntrySeconds = 3.6f;

class Bath_ViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 3;
    }

    void start() {
        h.run(Bath_View::createScene());
        ASSERT_FALSE(h.getScene()->getChildren().empty());
        bath = dynamic_cast<Bath_View*>(h.getScene()->getChildren().front());
        ASSERT_NE(bath, nullptr);
    }
    // The child opens house 3 on the level map: the world is dragged until the house shows, then tapped.
    void startFromMap() {
        ASSERT_NO_FATAL_FAILURE(game_test::tapHouseOnMap(h, 3, 4, 0.0f));
        EXPECT_EQ(which_level, 3);
        h.advance(0.8f);
        bath = dynamic_cast<Bath_View*>(h.getScene()->getChildren().front());
        ASSERT_NE(bath, nullptr) << "house 3 opens the bath";
        EXPECT_TRUE(h.getDirector().getEventDispatcher()->isEnabled());
    }

    eng::Sprite* tool(int k) const { return bath->getToolSprite(k); }
    eng::Sprite* plate(int k) const { return bath->getPlate(k); }
    eng::SkeletonAnimation* pony() const { return bath->getPony(); }

    float alpha(const Slot_Family& family, int i) const {
        const eng::Slot* slot = pony()->findSlot(slotName(family.format, i));
        return slot == nullptr ? -1.0f : slot->getAlpha();
    }
    int shown(const Slot_Family& family) const {
        int count = 0;
        for (int i = 1; i <= family.variants; ++i) {
            count += alpha(family, i) == 1.0f ? 1 : 0;
        }
        return count;
    }

    // Where spot i of the family is on the screen: its bone plus (40, -30) in the pony's space.
    eng::Vec2 spotOnScreen(const Slot_Family& family, int i) const {
        const eng::Slot* slot = pony()->findSlot(slotName(family.format, i));
        return pony()->convertToWorldSpace(slot->getBone().getWorldPosition() + eng::Vec2(40.0f, -30.0f));
    }
    // Where the finger goes so that tool k's working area is centred on a screen point.
    eng::Vec2 fingerFor(const eng::Vec2& screen, int k) const {
        const BathPoint offset = bathTool(k).dotOffset;
        return bath->convertToWorldSpace(bath->convertToNodeSpace(screen) - eng::Vec2(offset.x, offset.y));
    }

    void pick(int k) {
        m_finger = eng::test::Harness::centreOnScreen(*tool(k));
        h.press(m_finger.x, m_finger.y);
    }
    void moveTo(const eng::Vec2& point) {
        m_finger = point;
        h.move(point.x, point.y);
    }
    void release() { h.release(m_finger.x, m_finger.y); }

    // Drags tool k over every spot of the family, `moves` drag events on each, until the tool is put back.
    void scrub(int k, const Slot_Family& family, int moves) {
        for (int pass = 0; pass < 3 && bath->isToolHeld(); ++pass) {
            for (int i = 1; i <= family.variants && bath->isToolHeld(); ++i) {
                for (int m = 0; m < moves; ++m) {
                    moveTo(fingerFor(spotOnScreen(family, i), k) + eng::Vec2(static_cast<float>(m), 0.0f));
                }
            }
        }
    }
    // Drags tool k onto a screen point and holds it there, one drag event every `seconds`, `events` times.
    void dab(int k, const eng::Vec2& screen, int events, float seconds) {
        for (int e = 0; e < events && bath->isToolHeld(); ++e) {
            moveTo(fingerFor(screen, k) + eng::Vec2(static_cast<float>(e % 2), 0.0f));
            h.advance(seconds);
        }
    }
    eng::Vec2 sprayAreaCentreOnScreen() const {
        const eng::Rect box = pony()->getBoundingBox();
        const BathBox area = bathSprayArea({box.getMidX(), box.getMidY()});
        return bath->convertToWorldSpace({area.x + area.width / 2.0f, area.y + area.height / 2.0f});
    }

    // One step done by the child: pick the lit tool, work the pony until the step ends, let go, and wait for the
    // tool to fly home and the next page to pop in.
    void playStep(int k) {
        pick(k);
        ASSERT_TRUE(bath->isToolHeld()) << "tool " << k << " was not picked";
        switch (k) {
            case 1:
                scrub(k, kSoapFoam, 2);
                break;
            case 2:
            case 5:
            case 3:
            case 6:
                scrub(k, kWaterDrops, 1);
                break;
            case 4:
                scrub(k, kShampooFoam, 2);
                break;
            case 7:
                for (int i = 1; i <= kManeDirt.variants; ++i) {
                    dab(k, spotOnScreen(kManeDirt, i), 2, kCombLockSeconds + 0.05f);
                }
                break;
            default:
                dab(k, sprayAreaCentreOnScreen(), 12, kSprayLockSeconds + 0.05f);
                break;
        }
        EXPECT_FALSE(bath->isToolHeld()) << "step " << k << " did not end";
        if (k < kBathToolCount) {
            expectHintFrom(k + 1);
        }
        release();
        h.advance(0.6f);
    }

    int plays(const std::string& file) { return h.getAudio().countPlays(file); }
    bool loopStarted(const std::string& file) {
        for (const eng::AudioEvent& e : h.getAudio().getEvents()) {
            if (e.type == eng::AudioEvent::Type::EffectPlayed && e.file == file && e.loop) {
                return true;
            }
        }
        return false;
    }
    // Whether the effect last played from the file has been stopped since.
    bool lastPlayStopped(const std::string& file) {
        int id = 0;
        bool stopped = false;
        for (const eng::AudioEvent& e : h.getAudio().getEvents()) {
            if (e.type == eng::AudioEvent::Type::EffectPlayed && e.file == file) {
                id = e.effectId;
                stopped = false;
            } else if (e.type == eng::AudioEvent::Type::EffectStopped && id != 0 && e.effectId == id) {
                stopped = true;
            }
        }
        return stopped;
    }
    int usableTools() const {
        int usable = 0;
        for (int k = 1; k <= kBathToolCount; ++k) {
            usable += tool(k)->getOpacity() == kBathUsable ? 1 : 0;
        }
        return usable;
    }
    std::vector<int> visiblePlates() const {
        std::vector<int> plates;
        for (int k = 1; k <= kBathToolCount; ++k) {
            if (plate(k)->isVisible()) {
                plates.push_back(k);
            }
        }
        return plates;
    }
    void tapArrow(const eng::Sprite* arrow) { h.tap(eng::test::Harness::centreOnScreen(*arrow)); }
    // The hint's hand has just set off from tool k's plate (the panel rests i5Width left of the layer's edge)
    // towards the pony.
    void expectHintFrom(int k) {
        const eng::Node* hand = h.findByName("Hint_Hand");
        ASSERT_NE(hand, nullptr);
        const BathPoint from = bathPlatePoint(k);
        EXPECT_LT(hand->getPosition().distance({from.x - i5Width, from.y}), 20.0f) << "hint of tool " << k;
        EXPECT_FLOAT_EQ(hand->getRotation(), -60.0f);
    }

    eng::test::Harness h;
    Bath_View* bath = nullptr;
    eng::Vec2 m_finger;
};

TEST_F(Bath_ViewTest, TheEntrySlidesThePanelInFillsTheTubAndThePonyJumpsIn) {
    start();
    EXPECT_NE(BV_setting, nullptr);
    EXPECT_NE(BV_Hand, nullptr);
    EXPECT_EQ(how_open, 3);
    EXPECT_FLOAT_EQ(bath->getPanelLayer()->getPositionX(), -500.0f);
    EXPECT_EQ(pony()->getParent(), bath->getTub());
    EXPECT_EQ(pony()->getPosition(), eng::Vec2(1500, 6));
    EXPECT_FALSE(bath->getShadow()->isVisible());
    // Before page 0 shows, every plate is shrunk to nothing; only the soap is lit.
    for (int k = 1; k <= kBathToolCount; ++k) {
        EXPECT_FLOAT_EQ(plate(k)->getScaleX(), 0.0f);
    }
    EXPECT_EQ(usableTools(), 1);
    EXPECT_EQ(tool(1)->getOpacity(), kBathUsable);
    // The pony has every spot the steps count, and arrives dirty, without foam, drops or mane dirt.
    for (const Slot_Family& family : {kSoapFoam, kWaterDrops, kShampooFoam, kCoatDirt, kManeDirt}) {
        for (int i = 1; i <= family.variants; ++i) {
            EXPECT_NE(pony()->findSlot(slotName(family.format, i)), nullptr) << slotName(family.format, i);
        }
    }
    EXPECT_EQ(shown(kCoatDirt), 6);
    EXPECT_EQ(shown(kSoapFoam) + shown(kWaterDrops) + shown(kShampooFoam) + shown(kManeDirt), 0);
    EXPECT_TRUE(bath->getTapWater()->isActive());

    h.advance(1.6f);
    EXPECT_EQ(plays("Panel Entry.mp3"), 1);
    h.advance(0.5f);
    EXPECT_EQ(plays("Tube_Water.mp3"), 1);
    h.advance(0.45f);  // 2.55 s: the panel is in, the pony has jumped
    EXPECT_FLOAT_EQ(bath->getPanelLayer()->getPositionX(), -130.0f);
    EXPECT_EQ(plays("Panel Exit.mp3"), 1);
    EXPECT_EQ(visiblePlates(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pony()->getLocalZOrder(), -2);
    h.advance(0.6f);  // 3.15 s
    EXPECT_FLOAT_EQ(plate(1)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(plate(3)->getScaleX(), 1.0f);
    EXPECT_EQ(plays("Character_jUMP.mp3"), 1);
    EXPECT_EQ(plays("Water_Splash.mp3"), 0);
    h.advance(0.45f);  // 3.6 s
    EXPECT_EQ(plays("Water_Splash.mp3"), 1);
    EXPECT_EQ(pony()->getPosition(), eng::Vec2(270, 154));
    EXPECT_FLOAT_EQ(bath->getRisingWater()->getScaleY(), 1.0f);
    EXPECT_FLOAT_EQ(bath->getWaterSurface()->getScaleY(), 0.4f);
    EXPECT_EQ(bath->getNextArrow()->getOpacity(), kBathUsable);
    EXPECT_EQ(bath->getPreviousArrow()->getOpacity(), kBathDimmed);
}

TEST_F(Bath_ViewTest, TheWholeBathFromHouseThreeToTheLevelCompletePopup) {
    startFromMap();
    // The map's tap burst rang the tool-complete chime already.
    const int chimes = plays("Tool Complete.mp3");
    h.advance(kEntrySeconds);

    playStep(1);
    EXPECT_EQ(bath->getBathCount(), 16);
    EXPECT_EQ(shown(kSoapFoam), 16);
    EXPECT_EQ(shown(kCoatDirt), 2);
    EXPECT_TRUE(loopStarted("rubbing_soap.mp3"));
    EXPECT_TRUE(lastPlayStopped("rubbing_soap.mp3"));
    EXPECT_EQ(tool(1)->getOpacity(), kBathDimmed);
    EXPECT_EQ(tool(2)->getOpacity(), kBathUsable);
    EXPECT_EQ(plays("Tool Complete.mp3"), chimes + 1);

    playStep(2);
    EXPECT_EQ(bath->getBathCount(), 34);
    EXPECT_EQ(shown(kWaterDrops), 18);
    EXPECT_EQ(shown(kSoapFoam), 0);
    EXPECT_EQ(shown(kManeDirt), 3);
    EXPECT_TRUE(lastPlayStopped("Shower.mp3"));

    playStep(3);
    EXPECT_EQ(bath->getBathCount(), 52);
    EXPECT_EQ(shown(kWaterDrops), 0);
    EXPECT_EQ(bath->getBathPage(), 1);
    EXPECT_EQ(visiblePlates(), (std::vector<int>{4, 5, 6}));

    playStep(4);
    EXPECT_EQ(bath->getBathCount(), 64);
    EXPECT_EQ(shown(kShampooFoam), 12);
    EXPECT_EQ(shown(kCoatDirt), 0);
    EXPECT_GE(plays("shampoo.mp3"), 1);

    playStep(5);
    EXPECT_EQ(bath->getBathCount(), 82);
    EXPECT_EQ(shown(kShampooFoam), 0);
    EXPECT_EQ(shown(kWaterDrops), 18);

    playStep(6);
    EXPECT_EQ(bath->getBathCount(), 100);
    EXPECT_EQ(shown(kWaterDrops), 0);
    EXPECT_EQ(bath->getBathPage(), 2);
    EXPECT_EQ(visiblePlates(), (std::vector<int>{7, 8}));
    EXPECT_EQ(pony()->getParent(), bath);
    EXPECT_TRUE(bath->getShadow()->isVisible());

    // The pony stands on the floor and the tub, with its waters and tap, has gone off to the right.
    h.advance(0.5f);
    EXPECT_EQ(pony()->getPosition(), eng::Vec2(512, 150));
    EXPECT_FLOAT_EQ(bath->getTub()->getPositionX(), 1570.0f);
    EXPECT_EQ(bath->getTapWater()->getParent(), bath->getTub());
    EXPECT_TRUE(bath->getTapWater()->isActive());

    // The comb bursts at each combed spot's fixed place, whatever the finger's exact place.
    pick(7);
    for (int i = 1; i <= kManeDirt.variants; ++i) {
        dab(7, spotOnScreen(kManeDirt, i) + eng::Vec2(10, -10), 1, kCombLockSeconds + 0.05f);
        EXPECT_EQ(shown(kManeDirt), kManeDirt.variants - i);
        const BathPoint place = bathCombPlace(i);
        EXPECT_EQ(bath->getCombParticles()->getPosition(), eng::Vec2(place.x, place.y));
    }
    EXPECT_FALSE(bath->isToolHeld());
    release();
    h.advance(0.6f);
    EXPECT_EQ(bath->getBathCount(), 103);
    EXPECT_EQ(plays("brush_comb.mp3"), 3);

    // The spray hits at most once per 0.3 s, only over the pony's back half; leaving stops the shine at once.
    pick(8);
    for (int e = 0; e < 10; ++e) {
        moveTo(fingerFor(sprayAreaCentreOnScreen(), 8) + eng::Vec2(static_cast<float>(e % 2), 0.0f));
    }
    EXPECT_EQ(bath->getBathCount(), 104);
    EXPECT_TRUE(bath->getShine()->isActive());
    moveTo(fingerFor({150, 700}, 8));
    EXPECT_FALSE(bath->getShine()->isActive());
    h.advance(0.4f);
    moveTo(fingerFor({160, 700}, 8));
    EXPECT_EQ(bath->getBathCount(), 104);
    EXPECT_TRUE(loopStarted("cleaningSpray.mp3"));

    // The spray's end ends the bath: no tool is lit, the panel slides away and the level-complete popup opens.
    dab(8, sprayAreaCentreOnScreen(), 12, kSprayLockSeconds + 0.05f);
    EXPECT_FALSE(bath->isToolHeld());
    release();
    EXPECT_TRUE(lastPlayStopped("cleaningSpray.mp3"));
    EXPECT_EQ(bath->getBathCount(), kBathFinalCount);
    EXPECT_EQ(usableTools(), 0);
    EXPECT_EQ(plays("popup_on.mp3"), 1);
    h.advance(1.5f);
    EXPECT_FLOAT_EQ(bath->getPanelLayer()->getPositionX(), -630.0f);
    const eng::Node* card = h.findByName(setting_panel::kCardName);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->getPosition(), eng::Vec2(512, 384));
    EXPECT_EQ(plays("completion.mp3"), 1);
    EXPECT_EQ(plays("Tool Complete.mp3"), chimes + 8);

    // The next house is open, and stays open in the store on disk.
    EXPECT_TRUE(eng::Settings::getInstance().getBool("Main_Level_Open_4"));
    eng::Settings::resetInstance();
    EXPECT_TRUE(eng::Settings::getInstance().getBool("Main_Level_Open_4"));
}

TEST_F(Bath_ViewTest, TheArrowsPageThroughTheToolsOnlyWhereThereIsAPageToGoTo) {
    start();
    h.advance(kEntrySeconds);
    const int taps = plays("tap button.mp3");
    tapArrow(bath->getPreviousArrow());
    EXPECT_EQ(bath->getBathPage(), 0);
    EXPECT_EQ(plays("tap button.mp3"), taps);

    tapArrow(bath->getNextArrow());
    EXPECT_EQ(bath->getBathPage(), 1);
    EXPECT_EQ(visiblePlates(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(bath->getPreviousArrow()->getOpacity(), kBathUsable);
    // A second tap during the arrow's own 0.18 s press does nothing.
    tapArrow(bath->getNextArrow());
    EXPECT_EQ(bath->getBathPage(), 1);

    // The lit soap is on page 0 only: where its plate was, page 1 offers only the dimmed shampoo.
    h.advance(0.5f);
    pick(4);
    EXPECT_FALSE(bath->isToolHeld());
    release();

    tapArrow(bath->getNextArrow());
    EXPECT_EQ(bath->getBathPage(), 2);
    EXPECT_EQ(visiblePlates(), (std::vector<int>{7, 8}));
    EXPECT_EQ(bath->getNextArrow()->getOpacity(), kBathDimmed);
    h.advance(0.5f);
    EXPECT_FLOAT_EQ(plate(8)->getScaleX(), 1.0f);
    tapArrow(bath->getNextArrow());
    EXPECT_EQ(bath->getBathPage(), 2);

    tapArrow(bath->getPreviousArrow());
    h.advance(0.3f);
    tapArrow(bath->getPreviousArrow());
    EXPECT_EQ(bath->getBathPage(), 0);
    EXPECT_EQ(visiblePlates(), (std::vector<int>{1, 2, 3}));
    h.advance(0.5f);
    pick(1);
    EXPECT_TRUE(bath->isToolHeld());
}

TEST_F(Bath_ViewTest, LettingGoHalfwayKeepsTheProgressAndTheSameToolCarriesOn) {
    start();
    h.advance(kEntrySeconds);
    pick(1);
    EXPECT_EQ(bath->getToolSprite(1)->getContentSize(), eng::Sprite::create("BV_Soap_Use.png")->getContentSize());
    EXPECT_TRUE(loopStarted("rubbing_soap.mp3"));
    for (int i = 1; i <= 5; ++i) {
        moveTo(fingerFor(spotOnScreen(kSoapFoam, i), 1));
    }
    const int done = bath->getBathCount();
    EXPECT_GE(done, 1);
    EXPECT_EQ(shown(kSoapFoam), done);
    release();
    EXPECT_FALSE(bath->isToolHeld());
    EXPECT_TRUE(lastPlayStopped("rubbing_soap.mp3"));
    expectHintFrom(1);

    // While the soap flies home it cannot be taken; back on its plate it can, and the count carries on.
    pick(1);
    EXPECT_FALSE(bath->isToolHeld());
    release();
    h.advance(0.3f);
    EXPECT_EQ(tool(1)->getPosition(), eng::Vec2(80, 78));
    EXPECT_EQ(shown(kSoapFoam), done);
    EXPECT_EQ(bath->getBathCount(), done);
    pick(1);
    ASSERT_TRUE(bath->isToolHeld());
    scrub(1, kSoapFoam, 2);
    EXPECT_EQ(bath->getBathCount(), 16);
    EXPECT_EQ(tool(2)->getOpacity(), kBathUsable);
}

// The squeezed layer shows a spot's world place 20 or more points away from its place in the layer, where the
// tool's working area is measured: the spot counts when the area covers it as the child sees them.
TEST_F(Bath_ViewTest, AToolCleansASpotWhereTheChildSeesItUnderTheTool) {
    start();
    h.advance(kEntrySeconds);
    // The pony holds still, so that its spot stays where it was measured.
    stopAnimationPlay(bath);
    pony()->clearTracks();
    for (int i = 1; i < kSoapFoam.variants; ++i) {
        showSlot(pony(), slotName(kSoapFoam.format, i));
    }
    const int last = kSoapFoam.variants;
    const float halfWidth = bath->getToolDot()->getContentSize().width * bath->getToolDot()->getScaleX() / 2.0f;
    ASSERT_FLOAT_EQ(halfWidth, 75.0f);
    const auto dotBeside = [&](float inside) {
        const eng::Vec2 spot = bath->convertToNodeSpace(spotOnScreen(kSoapFoam, last));
        return bath->convertToWorldSpace(spot + eng::Vec2(halfWidth - inside, 0.0f));
    };
    pick(1);
    EXPECT_GT(std::abs(spotOnScreen(kSoapFoam, last).x - bath->convertToNodeSpace(spotOnScreen(kSoapFoam, last)).x),
              20.0f);
    moveTo(dotBeside(-10.0f));
    moveTo(dotBeside(-10.0f));
    EXPECT_EQ(bath->getBathCount(), 0);
    EXPECT_EQ(alpha(kSoapFoam, last), 0.0f);
    moveTo(dotBeside(10.0f));
    EXPECT_EQ(bath->getBathCount(), 1);
    EXPECT_EQ(alpha(kSoapFoam, last), 1.0f);
}

TEST_F(Bath_ViewTest, TheBackKeyChangesNothingInTheBathsFirstSeconds) {
    start();
    h.advance(1.0f);
    h.back();
    h.advance(0.5f);
    EXPECT_EQ(h.getScene()->getChildren().front(), bath);
    EXPECT_FALSE(h.getDirector().isSceneChangePending());
}

}  // namespace
