// The jigsaw's picture screen on the headless harness: the five story pictures growing in, grey while locked and
// white once open, a locked picture's message, an open picture starting the jigsaw, the second page that is never
// offered, and the menu button and back key to the level map.
#include "game/puzzles/Jigsaw_Puzzle_Level_Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/render/Sprite.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/puzzles/JigsawProgress.h"
#include "game/puzzles/Jigsaw_Puzzle.h"
#include "game/screens/Level_Screen.h"
#include "tests/game/puzzles/JigsawPlay.h"
#include "tests/game/support/ScreenContrast.h"
#include "tests/support/Harness.h"

namespace {

using jigsaw_play::mainLayer;

// Each test runs the scene through enter(), moves the clock with h.advance() and taps at node
// centres. Settings a test needs beyond those of SetUp are written before enter(), because the
// frame colours and page controls are checked as soon as it returns.
class Jigsaw_Puzzle_Level_ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        jigsaw_play::playGlobals(2, false);
        game_test::writeFirstRunDefaults();
    }
    // The collision instance is a singleton that would otherwise carry over into the next test.
    // TearDown runs before the fixture's members are destroyed, so the instance goes while the
    // harness still exists.
    void TearDown() override { PixelCollision::destroyInstance(); }

    // Keeps the scene as well as returning its layer, so that a test can tell later whether the
    // screen has been left. The null check is an EXPECT because ASSERT returns no value and does
    // not compile in a function that returns a pointer.
    Jigsaw_Puzzle_Level_Screen* enter() {
        h.run(Jigsaw_Puzzle_Level_Screen::createScene());
        screenScene = h.getScene();
        auto* screen = mainLayer<Jigsaw_Puzzle_Level_Screen>(screenScene);
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    static eng::Vec2 on(const eng::Node* node) { return eng::test::Harness::centreOnScreen(*node); }
    int plays(const std::string& file) { return h.getAudio().countPlays(file); }

    eng::test::Harness h;
    // Set by enter() on every entry; afterwards the tests only compare it with h.getScene() and
    // never read through it.
    eng::Scene* screenScene = nullptr;
};

TEST_F(Jigsaw_Puzzle_Level_ScreenTest, OnFirstRunOnlyPictureOneIsOpenAndTheFirstPageGrowsIn) {
    // Opens a picture of the second page, to show below that being open turns a frame white but
    // does not bring it onto the screen.
    eng::Settings::getInstance().setInt(jigsawMaintainKey(7), 1);
    Jigsaw_Puzzle_Level_Screen* screen = enter();
    for (int picture = 1; picture <= kJigsawPictureCount; ++picture) {
        SCOPED_TRACE(picture);
        const eng::Sprite* frame = screen->getFrame(picture);
        const bool open = picture == 1 || picture == 7;
        const eng::Color3B expected = open ? eng::Color3B::WHITE : Jigsaw_Puzzle_Level_Screen::kLockedGrey;
        EXPECT_EQ(frame->getColor(), expected);
        for (const eng::Node* part : frame->getChildren()) {
            if (part->getName() != Jigsaw_Puzzle_Level_Screen::kLockName) {
                EXPECT_EQ(part->getColor(), expected) << "picture and front frame alike";
            }
        }
        const eng::Node* lock = frame->getChildByName(Jigsaw_Puzzle_Level_Screen::kLockName);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->isVisible(), !open);
        EXPECT_EQ(lock->getColor(), eng::Color3B::WHITE) << "the padlock keeps its own colours";
        EXPECT_EQ(frame->getScale(), 0.0f);
    }
    EXPECT_FALSE(screen->getClickParticle()->isActive());

    // The 0.4 s that pass and the full scale of 0.4 are separate numbers. Frame 1 is fully grown
    // here while frame 5 lags behind it, and 0.9 s after entry all five must be done.
    h.advance(0.4f);
    EXPECT_EQ(screen->getFrame(1)->getScale(), 0.4f);
    EXPECT_LT(screen->getFrame(5)->getScale(), 0.4f) << "still growing";
    h.advance(0.5f);
    for (int picture = 1; picture <= kJigsawStoryPictures; ++picture) {
        EXPECT_EQ(screen->getFrame(picture)->getScale(), 0.4f) << picture;
        // With five pictures to a page this reads frames 6 to 10. For picture 2 it is frame 7, the
        // one opened above, which stays at scale 0 all the same.
        EXPECT_EQ(screen->getFrame(picture + kJigsawStoryPictures)->getScale(), 0.0f) << "page 2 is never shown";
    }
    // The page controls wait without a picture: with the mini-game key missing they are not even half seen.
    EXPECT_EQ(screen->getNextControl()->getOpacity(), 0);
    EXPECT_EQ(screen->getPreviousControl()->getOpacity(), 0);
    EXPECT_EQ(screen->getNextControl()->getPosition(), eng::Vec2(939.0f, 217.0f));
}

// On the screen, a locked picture shows a golden padlock over its middle, brighter than anything its grey tint can
// leave of the picture; an open picture shows none.
TEST_F(Jigsaw_Puzzle_Level_ScreenTest, ALockedPictureShowsAPadlockOnScreen) {
    using namespace screen_contrast;
    Jigsaw_Puzzle_Level_Screen* screen = enter();
    // Lets the frames finish growing first, since a frame at scale 0 covers no pixels to read.
    h.advance(1.0f);
    const auto goldenPixels = [](const eng::Node& frame) {
        const Area area = readAround(frame, 0);
        int golden = 0;
        // The middle third of the frame, where the padlock hangs.
        for (int row = area.height / 3; row < area.height * 2 / 3; ++row) {
            for (int column = area.width / 3; column < area.width * 2 / 3; ++column) {
                const Rgb c = area.at(column, row);
                // Adds 1 for a pixel with strong red and green but weak blue. White or light grey
                // fails on blue, and dark grey fails on red.
                golden += c.r > 200 && c.g > 150 && c.b < 120;
            }
        }
        return golden;
    };
    EXPECT_GT(goldenPixels(*screen->getFrame(2)), 1000) << "locked";
    // Up to 49 golden pixels are allowed here, so a few such colours in the picture itself do not
    // count as a padlock.
    EXPECT_LT(goldenPixels(*screen->getFrame(1)), 50) << "open";
}

TEST_F(Jigsaw_Puzzle_Level_ScreenTest, ALockedPictureShowsTheMessageAndTheScreenStays) {
    Jigsaw_Puzzle_Level_Screen* screen = enter();
    h.tap(on(screen->getFrame(2)));
    EXPECT_TRUE(h.getMessageBoxes().empty()) << "a frame still growing in takes no tap";
    h.advance(1.0f);
    h.tap(on(screen->getFrame(2)));
    // Stops the test if there is no box, because the next lines read element 0.
    ASSERT_EQ(h.getMessageBoxes().size(), 1u);
    EXPECT_EQ(h.getMessageBoxes()[0].message, "Please Pass Previous Level.");
    EXPECT_EQ(h.getMessageBoxes()[0].title, "Message");
    // One sound after two taps: the tap on the growing frame was silent too.
    EXPECT_EQ(plays("tap button.mp3"), 1);
    // Longer than the 1.1 s press and wait of an open picture, so a jigsaw started by this tap
    // would have begun to replace the scene.
    h.advance(2.0f);
    EXPECT_EQ(h.getScene(), screenScene);
    // Still 1 and not 2: a refused tap does not select the picture.
    EXPECT_EQ(which_jigsaw_open, 1);
}

TEST_F(Jigsaw_Puzzle_Level_ScreenTest, AnOpenPictureStartsTheJigsawOnItOnce) {
    // Makes picture 2 open beside picture 1, so the later tap on picture 1 is turned down because
    // a start is under way and not because of a lock.
    eng::Settings::getInstance().setInt(jigsawMaintainKey(2), 1);
    Jigsaw_Puzzle_Level_Screen* screen = enter();
    h.advance(1.0f);
    h.tap(on(screen->getFrame(2)));
    EXPECT_EQ(which_jigsaw_open, 2);
    EXPECT_TRUE(screen->getClickParticle()->isActive());
    EXPECT_EQ(screen->getClickParticle()->getPosition(), screen->getFrame(2)->getPosition());
    // A second tap during the press and wait, on it or on another open picture, changes nothing.
    h.advance(0.2f);
    h.tap(on(screen->getFrame(2)));
    h.tap(on(screen->getFrame(1)));
    EXPECT_EQ(plays("tap button.mp3"), 1);
    EXPECT_EQ(which_jigsaw_open, 2);

    // Brings the time since the first tap to 0.9 s, short of the 1.1 s. The next advance takes it
    // to 1.2 s plus the fade, when the jigsaw must be up.
    h.advance(0.7f);
    EXPECT_EQ(h.getScene(), screenScene) << "the press and wait last 1.1 s";
    h.advance(0.3f + Jigsaw_Puzzle_Level_Screen::kPuzzleFade);
    auto* puzzle = mainLayer<Jigsaw_Puzzle>(h.getScene());
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->getPicture(), 2);
    // Gives a second start, had the extra taps queued one, time to happen. It would put another
    // layer in place of this one, which the pointer comparison would show.
    h.advance(3.0f);
    EXPECT_EQ(mainLayer<Jigsaw_Puzzle>(h.getScene()), puzzle) << "one game started";
}

TEST_F(Jigsaw_Puzzle_Level_ScreenTest, TheMiniGameKeyShowsThePageControlsButNotTheSecondPage) {
    eng::Settings::getInstance().setBool(kJigsawMiniGameKey, true);
    Jigsaw_Puzzle_Level_Screen* screen = enter();
    EXPECT_EQ(screen->getNextControl()->getOpacity(), Jigsaw_Puzzle_Level_Screen::kLiveControl);
    EXPECT_EQ(screen->getPreviousControl()->getOpacity(), Jigsaw_Puzzle_Level_Screen::kDimControl);
    h.advance(1.2f);
    h.tap(on(screen->getNextControl()));
    h.advance(1.0f);
    // Frame 6 is the first of the second page, so this and the next check show that the tap turned
    // no page.
    EXPECT_EQ(screen->getFrame(6)->getScale(), 0.0f);
    EXPECT_EQ(screen->getFrame(1)->getScale(), 0.4f);
    EXPECT_EQ(plays("tap button.mp3"), 0) << "no touch reaches an empty control";
}

TEST_F(Jigsaw_Puzzle_Level_ScreenTest, TheMenuButtonAndTheBackKeyLeaveForTheLevelMap) {
    struct Case {
        bool menuButton;
    };
    for (const Case c : {Case{true}, Case{false}}) {
        SCOPED_TRACE(c.menuButton ? "menu button" : "back key");
        Jigsaw_Puzzle_Level_Screen* screen = enter();
        // Both cases run on one harness and its play count carries on, so the tap's sound is
        // counted from here.
        const int taps = plays("tap button.mp3");
        if (c.menuButton) {
            h.advance(0.5f);
            h.tap(on(screen->getMenuButton()));
            EXPECT_EQ(plays("tap button.mp3"), taps + 1);
            h.advance(0.2f);
        } else {
            // This press comes at once, inside the 2 s when the key is off. The waits of 0.5 s and
            // 1.6 s put the second press at 2.1 s, just after that time; the menu button in the
            // other case already works at 0.5 s.
            h.back();
            h.advance(0.5f);
            EXPECT_EQ(h.getScene(), screenScene) << "the back key is off for 2 s";
            h.advance(1.6f);
            h.back();
        }
        h.advance(1.2f);
        EXPECT_NE(mainLayer<Level_Screen>(h.getScene()), nullptr);
    }
}

}  // namespace
