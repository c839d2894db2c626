// The level map played on the virtual clock: house looks from the stored keys, the lock of the first 1.7 s, taps on
// open and locked houses with the pixel-exact test, dragging with its limits and tap threshold, the home button and
// the back key, and the per-play reset on every entry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/care/Bath_View.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/Loading_Screen.h"
#include "game/screens/Main_Screen.h"
#include "game/screens/minigame_levelscreen.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;

std::string openKey(int house) {
    return "Main_Level_Open_" + std::to_string(house);
}

class Level_ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The drag limits come from this width: x runs from 130 - 1435 = -1305 to 140 - 130 = 10,
        // and y from 130 - 768 = -638 to -130. Tests below state these results as plain numbers,
        // so a change here breaks them.
        isIphon5 = true;
        i5Width = 130.0f;
        // A fresh installation: houses 1 and 15 open.
        game_test::writeFirstRunDefaults();
    }
    // The collision singleton outlives a single test. It is destroyed here, while the harness
    // member still exists, so that the next test begins with a new one.
    void TearDown() override { PixelCollision::destroyInstance(); }

    Level_Screen* enter() {
        h.run(Level_Screen::createScene());
        // Remembered so that tests can tell by pointer whether the map is still the running scene.
        mapScene = h.getScene();
        return mainLayer<Level_Screen>(mapScene);
    }
    // Entered and past the 1.7 s lock.
    Level_Screen* enterOpen() {
        Level_Screen* map = enter();
        h.advance(1.8f);
        EXPECT_TRUE(map->isOpenForTouches());
        return map;
    }

    // The tests call this before they enter, so that the new map is built from the changed key.
    static void open(int house) {
        eng::Settings::getInstance().setBool(openKey(house), true);
        eng::Settings::getInstance().flush();
    }

    // Puts the world where a drag could have put it, with house `number` as near the middle of the screen as the
    // limits allow.
    static void showHouse(Level_Screen* map, int number) {
        eng::Layer* world = map->getWorld();
        // The map layer is scaled, so the screen's middle is first converted into its units.
        // Subtracting the house's position in the world then gives the world position that would
        // centre the house.
        const eng::Vec2 middle = map->convertToNodeSpace(eng::Vec2(512, 384));
        const eng::Vec2 wanted = middle - map->getHouse(number)->getPosition();
        // The same limits as a real drag: x within -1305 to 10 and y within -638 to -130. A house
        // near an edge therefore stays off centre, but the world is never placed where a finger
        // could not bring it.
        world->setPosition(std::clamp(wanted.x, i5Width - 1435.0f, 140.0f - i5Width),
                           std::clamp(wanted.y, i5Width - 768.0f, -i5Width));
    }
    // A screen point on the house's door, an opaque pixel of every house picture.
    static eng::Vec2 onHouse(Level_Screen* map, int number) {
        // The point lies halfway across and a quarter of the way up the picture. It depends on
        // where the world stands now, so it must be worked out after the world has been moved.
        const eng::Sprite* house = map->getHouse(number);
        const eng::Size size = house->getContentSize();
        return house->convertToWorldSpace(eng::Vec2(size.width * 0.5f, size.height * 0.25f));
    }
    void tapHouse(Level_Screen* map, int number) {
        // The world moves first because onHouse reads the house's current place on the screen.
        showHouse(map, number);
        h.tap(onHouse(map, number));
    }

    bool inputOn() const { return h.getDirector().getEventDispatcher()->isEnabled(); }
    // Counts log lines that contain the text, not occurrences, so a line that has it twice counts
    // once.
    int logCount(const std::string& text) const {
        int count = 0;
        for (const std::string& line : h.getLog()) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    eng::test::Harness h;
    eng::Scene* mapScene = nullptr;
};

TEST_F(Level_ScreenTest, HousesCaptionsDecorationsAndPoniesFollowTheStoredKeys) {
    open(3);
    Level_Screen* map = enter();
    ASSERT_NE(map, nullptr);
    for (int n = 1; n <= Level_Screen::kHouseCount; ++n) {
        // Houses 1 and 15 are open from the first-run defaults and house 3 was opened above.
        const bool isOpen = n == 1 || n == 3 || n == 15;
        const eng::Color3B expected = isOpen ? eng::Color3B::WHITE : Level_Screen::kLockedGrey;
        EXPECT_EQ(map->getHouse(n)->getColor(), expected) << "house " << n;
        EXPECT_EQ(map->getCaptionCloud(n)->getColor(), expected) << "caption of house " << n;
        // The caption text keeps its blue in both states; only the cloud behind it turns grey.
        EXPECT_EQ(map->getCaptionLabel(n)->getColor(), Level_Screen::kCaptionBlue) << "caption text of house " << n;
        for (eng::Node* child : map->getHouse(n)->getChildren()) {
            // Just sprites and skeletons carry the tint, so children of other kinds are passed
            // over.
            if (dynamic_cast<eng::Sprite*>(child) != nullptr || dynamic_cast<eng::SkeletonAnimation*>(child)) {
                EXPECT_EQ(child->getColor(), expected) << "decoration of house " << n;
            }
        }
    }
    EXPECT_EQ(map->getCaptionLabel(4)->getString(), "\t \t 4.Card Match\n \t \t View");
    ASSERT_EQ(map->getPonies().size(), 3u);
    for (const eng::SkeletonAnimation* pony : map->getPonies()) {
        EXPECT_EQ(pony->getColor(), Level_Screen::kLockedGrey);
    }
}

TEST_F(Level_ScreenTest, TheMapIsClosedToTouchesForItsFirst1Point7Seconds) {
    Level_Screen* map = enter();
    EXPECT_EQ(map->getRainbow()->getTag(), Level_Screen::kLockedTag);
    h.advance(1.0f);
    // House 1 is open in this store, so only the lock of the map can stop the tap.
    tapHouse(map, 1);
    h.tap(map->getHomeButton());
    // Brings the time to about 1.5 s, still within the lock, and gives a wrongly accepted tap the
    // half second it needs to show a scene change.
    h.advance(0.5f);
    EXPECT_EQ(which_level, 0);
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 0);
    EXPECT_EQ(h.getAudio().countPlays("Tool Complete.mp3"), 0);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(h.getScene(), mapScene);

    h.advance(0.3f);  // 1.8 s
    EXPECT_EQ(map->getRainbow()->getTag(), Level_Screen::kOpenTag);
    tapHouse(map, 1);
    EXPECT_EQ(which_level, 1);
}

TEST_F(Level_ScreenTest, ALockedHouseShowsTheMessageAndTheMapStays) {
    Level_Screen* map = enterOpen();
    // House 2 is not among the houses open on a fresh installation.
    tapHouse(map, 2);
    ASSERT_EQ(h.getMessageBoxes().size(), 1u);
    EXPECT_EQ(h.getMessageBoxes()[0].message, "Please Play Previous Levels");
    EXPECT_EQ(h.getMessageBoxes()[0].title, "Information");
    EXPECT_EQ(which_level, 0);
    EXPECT_TRUE(inputOn());
    // Twice the half-second delay of an open house, so a scene change that was wrongly scheduled
    // would have happened by now.
    h.advance(1.0f);
    EXPECT_EQ(h.getScene(), mapScene);
}

TEST_F(Level_ScreenTest, AnOpenHouseOpensItsSceneHalfASecondLater) {
    struct Case {
        int house;
        bool miniGame;
        const char* layer;
    };
    for (const Case c : {Case{3, false, "Bath_View"}, Case{15, true, "minigame_levelscreen"}}) {
        SCOPED_TRACE(c.house);
        open(c.house);
        // Set to the opposite of the expected value, so the check below passes only if the tap
        // writes the flag.
        Yes_Open_MiniGame = !c.miniGame;
        Level_Screen* map = enterOpen();
        tapHouse(map, c.house);
        EXPECT_EQ(which_level, c.house);
        EXPECT_EQ(Yes_Open_MiniGame, c.miniGame);
        // Input is off while the change is pending, which keeps a second tap from choosing another
        // house.
        EXPECT_FALSE(inputOn());
        EXPECT_TRUE(h.getMessageBoxes().empty());

        h.advance(0.4f);
        EXPECT_EQ(h.getScene(), mapScene) << "nothing changes before 0.5 s";
        // The harness counts across both passes, so the sound has been played once after house 3
        // and twice after house 15.
        EXPECT_EQ(h.getAudio().countPlays("Tool Complete.mp3"), c.house == 3 ? 1 : 2) << "the burst's sound";
        EXPECT_FALSE(h.getDirector().isSceneChangePending());
        // Now 0.6 s after the tap, past the 0.5 s delay.
        h.advance(0.2f);
        EXPECT_NE(h.getScene(), mapScene) << "the fade has begun";
        h.advance(0.3f);
        EXPECT_TRUE(inputOn()) << "the fade switches input on again";
        EXPECT_TRUE(logCount("scene -> " + std::string(c.layer)) == 1);
    }
    EXPECT_NE(mainLayer<minigame_levelscreen>(h.getScene()), nullptr);
}

TEST_F(Level_ScreenTest, ATapOnATransparentCornerOfAHouseOpensNothing) {
    Level_Screen* map = enterOpen();
    showHouse(map, 1);
    const eng::Sprite* house = map->getHouse(1);
    // Local coordinates start at the bottom left, so this is 3 units in from the top left corner.
    // It lies inside the picture's rectangle, and a plain rectangle test would open house 1, which
    // is unlocked.
    h.tap(house->convertToWorldSpace(eng::Vec2(3, house->getContentSize().height - 3)));
    EXPECT_EQ(which_level, 0);
    EXPECT_TRUE(h.getMessageBoxes().empty());
    EXPECT_TRUE(inputOn());
}

TEST_F(Level_ScreenTest, DraggingStopsAtTheWorldsLimits) {
    struct Case {
        const char* what;
        eng::Vec2 from;
        eng::Vec2 to;
        eng::Vec2 limit;  // the world position the drag ends at, on the clamped axis
        bool acrossAxis;
    };
    for (const Case& c :
         {Case{"far left", {1000, 400}, {20, 400}, {-1305, 0}, true},
          Case{"far right", {20, 400}, {1000, 400}, {10, 0}, true}, Case{"up", {500, 60}, {500, 740}, {0, -130}, false},
          Case{"down", {500, 740}, {500, 60}, {0, -638}, false}}) {
        Level_Screen* map = enterOpen();
        EXPECT_EQ(map->getWorld()->getPosition(), eng::Vec2(0, 0)) << "every entry starts at the origin";
        // One sideways drag covers 980 points, but the left limit is 1305 away from the origin, so
        // a single pass could not reach it. The extra passes push on against the limit.
        for (int pass = 0; pass < 3; ++pass) {
            h.press(c.from.x, c.from.y);
            h.move((c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2);
            h.move(c.to.x, c.to.y);
            h.release(c.to.x, c.to.y);
        }
        const eng::Vec2 world = map->getWorld()->getPosition();
        // Only the axis of the drag is compared; the 0 in the other half of each limit is a
        // filler.
        EXPECT_FLOAT_EQ(c.acrossAxis ? world.x : world.y, c.acrossAxis ? c.limit.x : c.limit.y) << c.what;
        // The first movement already brought y into its range.
        EXPECT_LE(world.y, -130.0f) << c.what;
        EXPECT_GE(world.y, -638.0f) << c.what;
        EXPECT_EQ(which_level, 0) << c.what << ": drags open nothing";
    }
}

TEST_F(Level_ScreenTest, TheWorldTakesTheFingersMovementInTheSqueezedLayersUnits) {
    Level_Screen* map = enterOpen();
    // Starts well within both limits, so that clamping cannot hide a wrong factor: -600 + 40 =
    // -560 and -400 + 30 = -370.
    map->getWorld()->setPosition(-600, -400);
    h.press(500, 400);
    h.move(540, 430);
    // 40 points on the screen are 40 units of the squeezed layer: 32 points on the screen.
    EXPECT_EQ(map->getWorld()->getPosition(), eng::Vec2(-560, -370));
    h.release(540, 430);
}

TEST_F(Level_ScreenTest, TheTapThresholdIsJudgedAgainOnEveryMove) {
    // The house must be open, or which_level would stay 0 for a tap as well and the two gestures
    // could not be told apart.
    open(12);
    Level_Screen* map = enterOpen();
    showHouse(map, 12);
    map->getWorld()->setPositionY(-400);  // room to drag 60 up and down without meeting a limit
    const eng::Vec2 start = onHouse(map, 12);

    // The house follows the finger, so the finger is still on it when it lifts: a drag all the same.
    h.press(start.x, start.y);
    // 60 is over the threshold of 50, so the gesture counts as a drag from this move on.
    h.move(start.x, start.y + 60);
    EXPECT_TRUE(map->isDragging());
    h.release(start.x, start.y + 60);
    EXPECT_EQ(which_level, 0);

    // Out 60 and back to within 50 of where it went down: a tap.
    const eng::Vec2 again = onHouse(map, 12);
    h.press(again.x, again.y);
    h.move(again.x, again.y + 60);
    // The distance is measured from the point of the press, not added up along the way: 60 out and
    // 40 back leaves 20, under the threshold.
    h.move(again.x, again.y + 20);
    EXPECT_FALSE(map->isDragging());
    h.release(again.x, again.y + 20);
    EXPECT_EQ(which_level, 12);
}

TEST_F(Level_ScreenTest, EveryEntryResetsThePerPlayState) {
    // The second round enters from a running map, so the reset is shown to happen again and not
    // just once. The values set here all differ from the expected ones.
    for (int entry = 0; entry < 2; ++entry) {
        total_life = 1;
        Minigame_Timer = 7;
        Hidden_Object_Minigame_Timer = 9;
        which_jigsaw_open = 3;
        Hidden_Object_Minigame_Open = 2;
        Hidden_Object_Level = 4;
        which_level_start = 5;
        View_Sequence = 6;
        UsE_Tag = 2;
        enter();
        EXPECT_EQ(total_life, 4);
        EXPECT_EQ(Minigame_Timer, 120);
        EXPECT_EQ(Hidden_Object_Minigame_Timer, 120);
        EXPECT_EQ(which_jigsaw_open, 1);
        EXPECT_EQ(Hidden_Object_Minigame_Open, 0);
        EXPECT_EQ(Hidden_Object_Level, 0);
        EXPECT_EQ(which_level_start, 0);
        EXPECT_EQ(View_Sequence, 0);
        EXPECT_EQ(UsE_Tag, 0);
    }
}

TEST_F(Level_ScreenTest, HomeButtonGoesHomeThroughAOneSecondFade) {
    Level_Screen* map = enterOpen();
    h.tap(map->getHomeButton());
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    EXPECT_FALSE(inputOn());
    // Input is already off, so this tap must be lost; the sound count further down stays at 1.
    h.tap(map->getHomeButton());
    h.advance(0.1f);
    EXPECT_EQ(h.getScene(), mapScene) << "the button's press takes 0.18 s";
    // The press of 0.18 s and the fade of 1 s take 1.18 s together, and 1.3 s have passed after
    // this step.
    h.advance(1.2f);
    EXPECT_NE(mainLayer<Main_Screen>(h.getScene()), nullptr);
    EXPECT_EQ(h.getAudio().countPlays("tap button.mp3"), 1);
    EXPECT_TRUE(inputOn());
}

TEST_F(Level_ScreenTest, BackIsLiveAfterTwoSecondsAndTwoPressesChangeTheSceneOnce) {
    enter();
    // Past the 1.7 s lock for touches but short of the 2 s for the back key, so the press shows
    // that the two have separate delays.
    h.advance(1.9f);
    h.back();
    h.frames(2);
    EXPECT_EQ(h.getScene(), mapScene);
    h.advance(0.2f);
    h.back();
    // Follows with no frame advanced in between, so it arrives before the first press can have
    // replaced the scene.
    h.back();
    h.advance(1.5f);
    EXPECT_NE(mainLayer<Main_Screen>(h.getScene()), nullptr);
    EXPECT_EQ(logCount("scene -> Main_Screen"), 1);
}

TEST_F(Level_ScreenTest, TheLoadingOverlayCoversTheMapAboveItsWorldAndTheBannerIsAskedFor) {
    Level_Screen* map = enter();
    Loading_Screen* overlay = nullptr;
    for (eng::Node* child : map->getChildren()) {
        // The overlay is found by its type among the map's children. Its order of 5 against the
        // world's 0 draws it on top.
        if (auto* found = dynamic_cast<Loading_Screen*>(child)) {
            overlay = found;
            EXPECT_EQ(child->getLocalZOrder(), 5);
        }
    }
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(map->getWorld()->getLocalZOrder(), 0);
    // The button sits at 70 less the width of 130 set up above, that is at -60 in the layer's own
    // units. The layer is squeezed to 0.8 across.
    EXPECT_EQ(map->getHomeButton()->getPosition(), eng::Vec2(70 - 130, 700));
    EXPECT_FLOAT_EQ(map->getScaleX(), 0.8f);
    EXPECT_EQ(map->getAnchorPoint(), eng::Vec2(0.5f, 1.0f));
    int banners = 0;
    for (const eng::HostCall& call : h.getHostCalls()) {
        // Class path and method must both match, and the sum must be exactly 1, so a banner asked
        // for twice fails as well as one not asked for.
        banners += call.classPath == "com/brellix/sdk/brellixsdk" && call.methodName == "Show_Banner_Bottom" ? 1 : 0;
    }
    EXPECT_EQ(banners, 1);
}

}  // namespace
