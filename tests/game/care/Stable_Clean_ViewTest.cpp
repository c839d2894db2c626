// The stable played on the virtual clock with touches at design coordinates: the whole level from the map's house 1
// to the level-complete popup, and the rules a child meets on the way (what can be lifted when, the drop zones, the
// strokes, the spray, the fork shovel, the net, the praise lock).
#include "game/care/Stable_Clean_View.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioEvent.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/screens/Level_Screen.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;

using Stable = Stable_Clean_View;

const std::array<std::string, 7> kPraise = {"amzing.mp3",  "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3",
                                            "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3"};

std::string name(const char* kind, int number) {
    return Stable::nodeName(kind, number);
}

eng::Vec2 centre(const eng::Rect& box) {
    return eng::Vec2(box.getMidX(), box.getMidY());
}

class StableCleanTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 1;
        game_test::writeFirstRunDefaults();
    }
    void TearDown() override { PixelCollision::destroyInstance(); }

    Stable* enter() {
        h.run(Stable::createScene());
        stable = mainLayer<Stable>(h.getScene());
        return stable;
    }

    // --- finding things (layer points) ---
    eng::Node* node(const std::string& nodeName) const { return h.findByName(nodeName); }
    eng::Sprite* sprite(const std::string& nodeName) const { return h.findByName<eng::Sprite>(nodeName); }
    eng::SkeletonAnimation* skeleton(const std::string& nodeName) const {
        return h.findByName<eng::SkeletonAnimation>(nodeName);
    }
    eng::Rect box(const std::string& nodeName) const { return node(nodeName)->getBoundingBox(); }
    eng::Vec2 at(const std::string& nodeName) const { return node(nodeName)->getPosition(); }

    // --- touching: layer points, shown on the squeezed screen ---
    eng::Vec2 onScreen(eng::Vec2 layerPoint) const { return stable->convertToWorldSpace(layerPoint); }
    void press(eng::Vec2 p, int finger = 0) {
        const eng::Vec2 s = onScreen(p);
        h.press(s.x, s.y, finger);
        notePraise();
    }
    void move(eng::Vec2 p, int finger = 0) {
        const eng::Vec2 s = onScreen(p);
        h.move(s.x, s.y, finger);
        notePraise();
    }
    void release(eng::Vec2 p, int finger = 0) {
        const eng::Vec2 s = onScreen(p);
        h.release(s.x, s.y, finger);
        notePraise();
    }
    void carry(eng::Vec2 from, eng::Vec2 to) {
        press(from);
        move((from + to) * 0.5f);
        move(to);
        release(to);
    }
    // Strokes at `p`, one moved event each, a point to either side in turn.
    void rub(eng::Vec2 p, int strokes) {
        for (int i = 0; i < strokes; ++i) {
            move(p + eng::Vec2(i % 2 == 0 ? 1.0f : -1.0f, 0));
        }
    }
    void wait(float seconds) {
        h.advance(seconds);
        notePraise();
    }

    // When each praise voice was asked for (praise only ever follows a touch, whose frame is timed exactly).
    void notePraise() {
        const std::vector<eng::AudioEvent>& events = h.getAudio().getEvents();
        for (; m_seenEvents < events.size(); ++m_seenEvents) {
            const eng::AudioEvent& e = events[m_seenEvents];
            if (e.type == eng::AudioEvent::Type::EffectPlayed &&
                std::find(kPraise.begin(), kPraise.end(), e.file) != kPraise.end()) {
                praiseTimes.push_back(h.getTime());
            }
        }
    }
    int plays(const std::string& file) { return h.getAudio().countPlays(file); }

    // --- the steps, played as a child would ---
    static constexpr float kArrival = 3.1f;  // a step change: 1 or 2 s before the glide, the glide, a frame more

    // Where the finger holds a piece so that it lies over the dustbin's opening or the trolley's basket (the piece
    // shows 50 above the fingertip).
    eng::Vec2 overDustbin() const {
        const eng::Rect bin = box(Stable::kDustbinName);
        return eng::Vec2(bin.getMinX() + 35, bin.getMaxY() - 45);
    }
    eng::Vec2 overTrolley() const {
        const eng::Rect trolley = box(Stable::kTrolleyName);
        return eng::Vec2(trolley.getMinX() + 35, trolley.getMaxY() - 20);
    }

    void clearGarbage() {
        for (int k = 1; k <= 6; ++k) {
            carry(at(name("Garbage", k)), overDustbin());
            wait(0.35f);  // the dustbin's bump
        }
    }
    void clearDirtyHay() {
        for (int k = 1; k <= 7; ++k) {
            carry(at(name("Dirty_Hay", k)), overTrolley());
            wait(0.35f);
        }
    }
    // The finger point that puts the spray's top-left corner 65 inside spider j's box, level with its middle.
    eng::Vec2 sprayOn(int j, float inside = 65.0f) const {
        const eng::Rect spider = box(name("Spider", j));
        const eng::Size spray = node(Stable::kSprayName)->getContentSize();
        return eng::Vec2(spider.getMinX() + inside + spray.width / 2, spider.getMidY() - 50 - spray.height / 2);
    }
    void sprayTheSpiders() {
        press(at(Stable::kSprayName));
        for (int j = 1; j <= 3; ++j) {
            move(sprayOn(j));
        }
        release(sprayOn(3));
    }
    // Finger points that put each dirt tool's zone on the middle of a target.
    eng::Vec2 dusterOn(eng::Vec2 target) const {
        const eng::Size s = node(Stable::kWebDusterName)->getContentSize();
        return eng::Vec2(target.x + s.width - 5, target.y - 80 - s.height / 2);
    }
    eng::Vec2 cleanerOn(eng::Vec2 target) const {
        const eng::Size s = node(Stable::kDustCleanerName)->getContentSize();
        return eng::Vec2(target.x + s.width - 5, target.y - 55 - s.height / 2);
    }
    eng::Vec2 brushOn(eng::Vec2 target) const {
        const eng::Size s = node(Stable::kBrushName)->getContentSize();
        return eng::Vec2(target.x + s.width / 2 - 15, target.y - 55 + s.height / 2);
    }
    eng::Vec2 broomOn(eng::Vec2 target) const {
        const eng::Size s = node(Stable::kBroomName)->getContentSize();
        return eng::Vec2(target.x - 22.5f + s.width / 2, target.y + s.height - 25);
    }
    // Takes the tool and gives every dirt object of a kind its 17 strokes.
    template <class ToolOn>
    void clean(const char* tool, const char* dirt, int count, ToolOn toolOn) {
        press(centre(box(tool)));
        for (int k = 1; k <= count; ++k) {
            rub(toolOn(at(name(dirt, k))), 17);
        }
        release(toolOn(at(name(dirt, count))));
    }
    // The empty fork shovel hangs from its top-left corner: this finger point puts its loading zone on floor hay k.
    eng::Vec2 forkLoadsAt(int k = 3) const {
        const eng::Size s = node(Stable::kForkShovelName)->getContentSize();
        return eng::Vec2(at(name("Floor_Hay", k)).x - s.width / 2, at(name("Floor_Hay", k)).y + s.height - 5);
    }
    void carryTheBundle() {
        const eng::Rect trolley = box(Stable::kTrolleyName);
        carry(at(Stable::kHayBundleName), eng::Vec2(trolley.getMinX() + 35, trolley.getMaxY() + 12));
    }
    // The net's zone is just left of its box, 25 above its middle; the finger holds the net's bottom-left corner.
    eng::Vec2 netOn(eng::Vec2 flyCentre) const {
        const eng::Size s = node(Stable::kNetName)->getContentSize();
        return eng::Vec2(flyCentre.x + 12.5f, flyCentre.y - s.height / 2 - 37.5f);
    }
    // Takes the net (once it is back at rest) and catches `count` flies as they come into reach, for at most
    // `seconds`.
    void catchFlies(int count, float seconds) {
        wait(0.3f);
        const eng::Vec2 handle = at(Stable::kNetName) + eng::Vec2(15, 40);
        press(handle);
        int caught = 0;
        const double end = h.getTime() + seconds;
        while (h.getTime() < end && caught < count) {
            eng::SkeletonAnimation* target = nullptr;
            for (int j = 1; j <= 5 && target == nullptr; ++j) {
                eng::SkeletonAnimation* fly = skeleton(name("Fly", j));
                const eng::Vec2 c = centre(fly->getBoundingBox());
                if (fly->getParent() == stable && fly->getOpacity() == 255 && c.x > -60 && c.x < 1080 && c.y < 740) {
                    target = fly;
                }
            }
            if (target == nullptr) {
                h.frames(6);
                continue;
            }
            const int before = stable->Stable_Count;
            move(netOn(centre(target->getBoundingBox())));
            caught += stable->Stable_Count - before;
        }
        release(at(Stable::kNetName));
    }

    eng::test::Harness h;
    Stable* stable = nullptr;
    std::vector<double> praiseTimes;

private:
    size_t m_seenEvents = 0;
};

TEST_F(StableCleanTest, TheWholeLevelFromTheMapToTheNextHouse) {
    // The map: drag the world until house 1 shows, then tap it.
    h.run(Level_Screen::createScene());
    Level_Screen* map = mainLayer<Level_Screen>(h.getScene());
    ASSERT_NE(map, nullptr);
    h.advance(1.8f);
    for (int pass = 0; pass < 2; ++pass) {
        h.press(900, 400);
        for (float x = 800; x >= 100; x -= 100) {
            h.move(x, 400);
        }
        h.release(100, 400);
    }
    const eng::Sprite* house = map->getHouse(1);
    const eng::Vec2 door = house->convertToWorldSpace(
        eng::Vec2(house->getContentSize().width * 0.5f, house->getContentSize().height * 0.25f));
    ASSERT_GT(door.x, 0.0f);
    ASSERT_LT(door.x, 1024.0f);
    h.tap(door);
    EXPECT_EQ(which_level, 1);
    h.advance(0.8f);
    stable = mainLayer<Stable>(h.getScene());
    ASSERT_NE(stable, nullptr) << "house 1 opens the stable";
    EXPECT_TRUE(h.getDirector().getEventDispatcher()->isEnabled());

    // Garbage into the dustbin; the dirty hay cannot be lifted yet.
    wait(1.1f);
    press(at(name("Dirty_Hay", 1)));
    EXPECT_FALSE(stable->Stable_Tool_Held) << "no hay before the garbage is cleared";
    release(at(name("Dirty_Hay", 1)));
    clearGarbage();
    EXPECT_EQ(stable->Stable_Count, 6);
    // While the dustbin leaves and the trolley comes, the hay stays where it lies.
    press(at(name("Dirty_Hay", 2)));
    EXPECT_FALSE(stable->Stable_Tool_Held) << "no hay while the trolley glides";
    release(at(name("Dirty_Hay", 2)));
    wait(kArrival);
    EXPECT_FLOAT_EQ(at(Stable::kTrolleyName).x, 250 - i5Width);
    clearDirtyHay();
    EXPECT_EQ(stable->Stable_Count, 13);

    wait(kArrival);
    sprayTheSpiders();
    EXPECT_EQ(stable->Stable_Count, 16);
    for (int j = 1; j <= 3; ++j) {
        EXPECT_EQ(skeleton(name("Spider", j))->getOpacity(), 254);
    }

    // A cobweb goes after exactly 17 strokes.
    wait(kArrival);
    press(centre(box(Stable::kWebDusterName)));
    const eng::Vec2 web1 = dusterOn(at(name("Cobweb", 1)));
    rub(web1, 16);
    EXPECT_EQ(sprite(name("Cobweb", 1))->getOpacity(), 15);
    EXPECT_EQ(stable->Stable_Count, 16);
    rub(web1, 1);
    EXPECT_EQ(sprite(name("Cobweb", 1))->getOpacity(), 0);
    EXPECT_EQ(stable->Stable_Count, 17);
    EXPECT_EQ(plays("Web_Clean.mp3"), 1) << "17 strokes in 0.28 s: one wipe sound";
    for (int k = 2; k <= 3; ++k) {
        rub(dusterOn(at(name("Cobweb", k))), 17);
    }
    release(dusterOn(at(name("Cobweb", 3))));
    EXPECT_EQ(stable->Stable_Count, 19);

    wait(kArrival);
    clean(Stable::kDustCleanerName, "Wall_Stain", 8, [this](eng::Vec2 t) { return cleanerOn(t); });
    EXPECT_EQ(stable->Stable_Count, 27);
    wait(kArrival);
    clean(Stable::kBrushName, "Wall_Smudge", 9, [this](eng::Vec2 t) { return brushOn(t); });
    EXPECT_EQ(stable->Stable_Count, 36);
    wait(kArrival);
    clean(Stable::kBroomName, "Floor_Dirt", 3, [this](eng::Vec2 t) { return broomOn(t); });
    EXPECT_EQ(stable->Stable_Count, 39);

    // The fork shovel: empty over the first two heaps it loads nothing; at the third it loads and lets go.
    wait(2.1f);
    const eng::Rect fork = box(Stable::kForkShovelName);
    press(eng::Vec2(fork.getMidX() - 40, fork.getMaxY() - 100));
    for (int heap = 1; heap <= 2; ++heap) {
        move(forkLoadsAt(heap));
        EXPECT_EQ(node(Stable::kForkShovelName)->getOpacity(), 255) << "heap " << heap;
    }
    move(forkLoadsAt());
    EXPECT_EQ(node(Stable::kForkShovelName)->getOpacity(), 254);
    EXPECT_EQ(at(Stable::kForkShovelName), eng::Vec2(630, 433));
    EXPECT_FALSE(stable->Stable_Tool_Held) << "loading lets go of the fork shovel";
    move(forkLoadsAt() + eng::Vec2(-200, 0));
    EXPECT_EQ(at(Stable::kForkShovelName), eng::Vec2(630, 433)) << "until it is taken again, moves do nothing";
    release(forkLoadsAt());
    // Loaded, it follows the finger left but never right.
    const eng::Vec2 grab = at(Stable::kForkShovelName) + eng::Vec2(10, -20);
    press(grab);
    move(grab + eng::Vec2(-5, 0));
    EXPECT_FLOAT_EQ(at(Stable::kForkShovelName).x, 630.0f) << "less than 10 left of the grab point";
    move(eng::Vec2(500, grab.y));
    EXPECT_NEAR(at(Stable::kForkShovelName).x, 500.0f, 0.01f);
    EXPECT_TRUE(stable->Stable_Tool_Held);
    const int shovelStops = static_cast<int>(
        std::count_if(h.getAudio().getEvents().begin(), h.getAudio().getEvents().end(),
                      [](const eng::AudioEvent& e) { return e.type == eng::AudioEvent::Type::EffectStopped; }));
    move(eng::Vec2(560, grab.y));
    EXPECT_NEAR(at(Stable::kForkShovelName).x, 500.0f, 0.01f) << "the finger went right";
    EXPECT_GT(std::count_if(h.getAudio().getEvents().begin(), h.getAudio().getEvents().end(),
                            [](const eng::AudioEvent& e) { return e.type == eng::AudioEvent::Type::EffectStopped; }),
              shovelStops)
        << "and the shovel sound stopped";
    eng::Vec2 finger(500, grab.y);
    while (stable->Stable_Count != kStableSweepDoneCount && finger.x > -100) {
        finger.x -= 10;
        move(finger);
    }
    release(finger);
    EXPECT_EQ(stable->Stable_Count, 40);
    EXPECT_LT(at(Stable::kForkShovelName).x, 120.0f);
    for (int heap = 1; heap <= 3; ++heap) {
        EXPECT_EQ(sprite(name("Floor_Hay", heap))->getOpacity(), 0) << "heap " << heap;
    }
    EXPECT_EQ(sprite(Stable::kHayBundleName)->getOpacity(), 255);
    EXPECT_EQ(stable->Bundle_Home, at(Stable::kHayBundleName));

    wait(kArrival);
    EXPECT_FLOAT_EQ(at(Stable::kTrolleyName).x, 550 - i5Width) << "the trolley comes back for the bundle";
    carryTheBundle();
    EXPECT_EQ(stable->Stable_Count, 41);
    EXPECT_EQ(node(Stable::kHayBundleName)->getParent(), node(Stable::kTrolleyName));

    // The flies: a caught fly goes into the net, sad.
    wait(kArrival);
    catchFlies(1, 30.0f);
    ASSERT_EQ(stable->Stable_Count, 42);
    int inNet = 0;
    for (int j = 1; j <= 5; ++j) {
        eng::SkeletonAnimation* fly = skeleton(name("Fly", j));
        if (fly->getParent() == node(Stable::kNetName)) {
            ++inNet;
            EXPECT_EQ(fly->getOpacity(), 254);
            EXPECT_EQ(fly->getCurrent(0)->getAnimation().getName(), "Normal_Sad");
            EXPECT_EQ(fly->getLocalZOrder(), -1);
        }
    }
    EXPECT_EQ(inNet, 1);
    catchFlies(4, 120.0f);
    ASSERT_EQ(stable->Stable_Count, 46);

    // The finale: the pony walks in for 5 s, then the level-complete popup.
    const int popups = plays("popup_on.mp3");
    wait(4.8f);
    EXPECT_EQ(plays("popup_on.mp3"), popups) << "no popup before the pony has walked in";
    EXPECT_FALSE(eng::Settings::getInstance().getBool("Main_Level_Open_2", false));
    wait(0.3f);
    EXPECT_EQ(plays("popup_on.mp3"), popups + 1);
    EXPECT_EQ(at(Stable::kPonyName), eng::Vec2(650, 100));
    EXPECT_TRUE(eng::Settings::getInstance().getBool("Main_Level_Open_2", false)) << "the next house opens";

    // Praise all the way: never two voices within 2 s.
    ASSERT_GE(praiseTimes.size(), 10u);
    for (size_t i = 1; i < praiseTimes.size(); ++i) {
        EXPECT_GE(praiseTimes[i] - praiseTimes[i - 1], 1.99) << "praise " << i;
    }
}

TEST_F(StableCleanTest, EverythingWaitsOffScreenAndTheDustbinGlidesInFirst) {
    enter();
    for (const char* tool : {Stable::kDustbinName, Stable::kWebDusterName, Stable::kSprayName, Stable::kDustCleanerName,
                             Stable::kBrushName, Stable::kBroomName}) {
        EXPECT_FLOAT_EQ(at(tool).x, -236.0f) << tool;
    }
    EXPECT_FLOAT_EQ(at(Stable::kTrolleyName).x, -230.0f);
    EXPECT_FLOAT_EQ(at(Stable::kNetName).x, -330.0f);
    EXPECT_FLOAT_EQ(at(Stable::kForkShovelName).x, -630.0f);
    EXPECT_EQ(at(Stable::kPonyName), eng::Vec2(1550, 100));
    EXPECT_EQ(sprite(Stable::kHayBundleName)->getOpacity(), 0);
    for (eng::Node* part : node(Stable::kHayBundleName)->getChildren()) {
        EXPECT_EQ(part->getOpacity(), 0);
    }
    EXPECT_EQ(stable->Garbage_WS[0], stable->Garbage_WOS[0]) << "piece 1 has one picture";
    EXPECT_EQ(stable->Garbage_WOS[1], "SC_Garbage_WOS_2.png");

    // During the glide nothing can be lifted.
    wait(0.5f);
    press(at(name("Garbage", 1)));
    EXPECT_FALSE(stable->Stable_Tool_Held);
    release(at(name("Garbage", 1)));
    wait(0.55f);
    EXPECT_EQ(at(Stable::kDustbinName), eng::Vec2(-15, 151));
    EXPECT_EQ(plays("Panel Entry.mp3"), 1);
}

TEST_F(StableCleanTest, TheFliesSetOffThreeSecondsApart) {
    enter();
    std::array<eng::Vec2, 5> start;
    for (int j = 1; j <= 5; ++j) {
        start[static_cast<size_t>(j - 1)] = at(name("Fly", j));
        EXPECT_LT(start[static_cast<size_t>(j - 1)].x, -128.0f) << "fly " << j << " waits off the left edge";
    }
    for (int j = 1; j <= 5; ++j) {
        wait(3.0f * static_cast<float>(j) - static_cast<float>(h.getTime()) - 0.1f);
        EXPECT_EQ(at(name("Fly", j)), start[static_cast<size_t>(j - 1)]) << "fly " << j;
        wait(0.2f);
        EXPECT_GT(at(name("Fly", j)).x, start[static_cast<size_t>(j - 1)].x) << "fly " << j;
    }
}

TEST_F(StableCleanTest, GarbageTouchingTheOpeningGoesInAndOnePointOffGoesHome) {
    enter();
    wait(1.1f);
    // The layer's y is not squeezed, so the zone's top edge (25 above the dustbin's top) can be met exactly.
    const eng::Rect bin = box(Stable::kDustbinName);
    const float zoneTop = bin.getMaxY() + 25;
    const float pieceBelowFinger = sprite(name("Garbage", 2))->getContentSize().height / 2 - 50;
    const float x = bin.getMinX() + 35;

    carry(at(name("Garbage", 1)), eng::Vec2(x, zoneTop + pieceBelowFinger + 1));
    EXPECT_TRUE(node(name("Garbage", 1))->isVisible()) << "one point off";
    wait(0.1f);
    EXPECT_FALSE(stable->Stable_Tool_Held);
    wait(0.15f);
    EXPECT_EQ(at(name("Garbage", 1)), stable->Garbage_Home[0]) << "home in 0.2 s";
    EXPECT_EQ(node(name("Garbage", 1))->getLocalZOrder(), 1);

    carry(at(name("Garbage", 2)), eng::Vec2(x, zoneTop + pieceBelowFinger + 1));
    wait(0.25f);
    EXPECT_TRUE(sprite(name("Garbage", 2))
                    ->isFrameDisplayed(eng::SpriteFrameCache::getInstance()->findSpriteFrame("SC_Garbage_WS_2.png")))
        << "back home with its shadow";

    carry(at(name("Garbage", 2)), eng::Vec2(x, zoneTop + pieceBelowFinger));
    EXPECT_FALSE(node(name("Garbage", 2))->isVisible()) << "touching goes in";
    EXPECT_EQ(stable->Stable_Count, 1);
    EXPECT_EQ(plays("tool exit.mp3"), 1);
    wait(0.35f);
    EXPECT_EQ(at(Stable::kDustbinName), eng::Vec2(-15, 151)) << "after its bump";
}

TEST_F(StableCleanTest, ATouchLiftsOneThingAndASecondFingerNothing) {
    enter();
    wait(1.1f);
    // Pieces 1 and 2 overlap between their homes: the lower-numbered one comes up.
    const eng::Rect first = box(name("Garbage", 1));
    const eng::Rect second = box(name("Garbage", 2));
    ASSERT_GT(first.getMaxX(), second.getMinX());
    const eng::Vec2 both((first.getMaxX() + second.getMinX()) / 2, first.getMidY());
    press(both);
    EXPECT_EQ(stable->Held_Garbage, 1);
    EXPECT_EQ(at(name("Garbage", 2)), stable->Garbage_Home[1]);
    EXPECT_EQ(plays("tap button.mp3"), 1);
    press(at(name("Garbage", 3)), 1);
    EXPECT_EQ(stable->Held_Garbage, 1) << "one thing in the hand";
    EXPECT_EQ(at(name("Garbage", 3)), stable->Garbage_Home[2]);
    release(at(name("Garbage", 3)), 1);
    release(both);
    // Lifting the finger from nothing only shows the gear again.
    wait(0.3f);
    const int count = stable->Stable_Count;
    press(eng::Vec2(900, 600));
    EXPECT_FALSE(stable->Stable_Tool_Held);
    release(eng::Vec2(900, 600));
    EXPECT_EQ(stable->Stable_Count, count);
}

TEST_F(StableCleanTest, TheSprayOnlyReachesASpiderWellInsideItsBoxAndGoesBackWhenPutDown) {
    enter();
    wait(1.1f);
    clearGarbage();
    wait(kArrival);
    clearDirtyHay();
    wait(kArrival);

    press(at(Stable::kSprayName));
    EXPECT_EQ(stable->Spray_In_Use, 1);
    wait(0.3f);
    EXPECT_EQ(plays("cleaningSpray.mp3"), 1) << "the mist and its sound start 0.2 s after the pick-up";
    move(sprayOn(1, 40));
    EXPECT_EQ(skeleton(name("Spider", 1))->getOpacity(), 255) << "the corner at the spider's middle";
    EXPECT_EQ(stable->Stable_Count, 13);
    move(sprayOn(1, 65));
    EXPECT_EQ(skeleton(name("Spider", 1))->getOpacity(), 254);
    EXPECT_EQ(skeleton(name("Spider", 1))->getCurrent(0)->getAnimation().getName(), "Oh_Walk");
    EXPECT_EQ(stable->Stable_Count, 14);
    EXPECT_EQ(plays("kill_germs_3.mp3"), 1);
    wait(1.3f);
    EXPECT_FLOAT_EQ(node(name("Spider", 1))->getScale(), 0.0f) << "it wiggles 0.72 s and shrinks away in 0.5 s";

    // Put down mid-step, the spray goes back to its rest point in 0.2 s and stops misting.
    release(sprayOn(1, 65));
    wait(0.25f);
    EXPECT_EQ(at(Stable::kSprayName), eng::Vec2(250 - i5Width, 188));
    for (eng::Node* child : node(Stable::kSprayName)->getChildren()) {
        if (auto* mist = dynamic_cast<eng::ParticleSystemQuad*>(child)) {
            EXPECT_FALSE(mist->isActive());
            EXPECT_EQ(mist->getNumberOfRunningActions(), 0u);
        }
    }
    EXPECT_EQ(stable->Spray_In_Use, 0);
}

TEST_F(StableCleanTest, AtMostOnePraiseInTwoSeconds) {
    enter();
    wait(1.1f);
    for (int k = 1; k <= 3; ++k) {
        carry(at(name("Garbage", k)), overDustbin());
        wait(0.3f);
    }
    EXPECT_EQ(stable->Stable_Count, 3);
    EXPECT_EQ(praiseTimes.size(), 1u) << "three drops within 2 s";
    EXPECT_EQ(plays("Tool Complete.mp3"), 3) << "each still has its burst";
    wait(1.2f);
    carry(at(name("Garbage", 4)), overDustbin());
    EXPECT_EQ(praiseTimes.size(), 2u) << "praise again once the 2 s are over";
}

}  // namespace
