// The block puzzle on the headless harness, driven by drags at design points on the virtual clock: the story from
// house 12 through its seven puzzles to the level-complete popup with mini-game 8 opened; the mini-game's cycle and
// coins; the first puzzle's ghost; a missing pony picture; and the drag rules (one piece at a time, the pony only
// sideways, the touch taking the piece where it is seen, quick swipes followed, nothing after the solve).
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/RefPtr.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/setting_panel.h"
#include "game/arcade/CarParkingBoard.h"
#include "game/arcade/CarParkingSolver.h"
#include "game/arcade/CarParkingView.h"
#include "game/arcade/Story_View.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/game/support/HouseFromMap.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

// Past the solve line, where the child lets the pony go on its last slide.
constexpr float kPonyOutX = 800.0f;
// Just short of the solve line, where a quick swipe along the free exit row takes the pony first.
constexpr float kPonyFreeRunX = 740.0f;
constexpr int kDragSteps = 6;
constexpr float kHoldSeconds = 1.2f;
constexpr float kPlaceTolerance = 1.5f;
// A quick swipe: half a second of finger travel, then the finger lifts. The piece keeps within kSwipeLag points of
// the finger on the way and rests within kSwipeTolerance of where the finger lifted once it settles.
constexpr int kSwipeFrames = 30;
constexpr float kSwipeLag = 20.0f;
constexpr float kSwipeTolerance = 8.0f;
constexpr float kSwipeSettleSeconds = 0.2f;
// The intro story plays over the first puzzle for about 11 s.
constexpr float kStorySeconds = 12.0f;

class CarParkingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 12;
        game_test::writeFirstRunDefaults();
    }

    CarParkingView* grab() {
        auto* view = eng::test::mainLayer<CarParkingView>(h.getScene());
        EXPECT_NE(view, nullptr);
        return view;
    }
    CarParkingView* start() {
        h.run(CarParkingView::createScene());
        return grab();
    }

    // Where to put a finger to take hold of a point of the board: over that point as the board shows it.
    eng::Vec2 fingerFor(CarParkingView* view, const eng::Vec2& board) const {
        return view->getBoardLayer()->convertToWorldSpace(board);
    }
    // A slow drag: the finger moves in a few steps, rests until the piece has caught up, and lifts.
    void drag(CarParkingView* view, const eng::Vec2& fromBoard, const eng::Vec2& toBoard) {
        const eng::Vec2 from = fingerFor(view, fromBoard);
        const eng::Vec2 to = fingerFor(view, toBoard);
        h.press(from.x, from.y);
        for (int step = 1; step <= kDragSteps; ++step) {
            const eng::Vec2 at = from + (to - from) * (static_cast<float>(step) / kDragSteps);
            h.move(at.x, at.y);
        }
        h.advance(kHoldSeconds);
        h.release(to.x, to.y);
    }
    // The share of its way a swiping finger has gone at share t of the swipe's time: it speeds up over the first
    // fifth, keeps its speed and slows down over the last fifth.
    static float swipeTravel(float t) {
        constexpr float ramp = 0.2f;
        constexpr float top = 1.0f / (1.0f - ramp);  // the speed in between, in ways per swipe
        if (t < ramp) {
            return top * t * t / (2.0f * ramp);
        }
        if (t > 1.0f - ramp) {
            return 1.0f - top * (1.0f - t) * (1.0f - t) / (2.0f * ramp);
        }
        return top * (t - ramp / 2.0f);
    }
    // A quick swipe: the finger moves every frame for half a second and lifts at once. Returns the farthest the
    // piece's centre fell behind the finger on the way, in points.
    float swipe(CarParkingView* view, eng::Sprite* piece, const eng::Vec2& fromBoard, const eng::Vec2& toBoard) {
        const eng::Vec2 from = fingerFor(view, fromBoard);
        const eng::Vec2 to = fingerFor(view, toBoard);
        const eng::Vec2 grip = fromBoard - piece->getPosition();
        h.press(from.x, from.y);
        float lag = 0.0f;
        for (int frame = 1; frame <= kSwipeFrames; ++frame) {
            const eng::Vec2 at = from + (to - from) * swipeTravel(static_cast<float>(frame) / kSwipeFrames);
            h.move(at.x, at.y);
            if (view->isSolved()) {
                break;
            }
            const eng::Vec2 under = view->getBoardLayer()->convertToNodeSpace(at) - grip;
            lag = std::max(lag, (under - piece->getPosition()).length());
        }
        h.release(to.x, to.y);
        return lag;
    }
    bool stored(const std::string& key) const { return eng::Settings::getInstance().getBool(key, false); }
    int coins() const { return eng::Settings::getInstance().getInt("Total_Coin", 0); }
    bool shows(const char* texture) const {
        const auto* title = h.findByName<eng::Sprite>(setting_panel::kTitleName);
        return title != nullptr && title->getTexture() == eng::TextureCache::getInstance()->addImage(texture);
    }

    // Plays a shortest solution with the finger, each piece dragged (or swiped, when `quick`) from its centre to
    // its new cells, the pony on past the line at the end.
    void solveByHand(CarParkingView* view, bool quick = false) {
        // The last move may end the puzzle and replace the scene; the view stays readable until the check.
        const eng::RefPtr<CarParkingView> keepAlive(view);
        std::vector<std::string> problems;
        const CarParkingGrid grid = placeCarParkingLevel(view->getLevel(), problems);
        ASSERT_TRUE(problems.empty()) << problems.front();
        const auto solution = solveCarParking(grid);
        ASSERT_TRUE(solution.has_value());
        std::vector<eng::Sprite*> sprites{view->getPony()};
        for (int i = 1; i <= view->getVerticalCarCount(); ++i) {
            sprites.push_back(view->getVerticalCar(i));
        }
        for (int i = 1; i <= view->getHorizontalCarCount(); ++i) {
            sprites.push_back(view->getHorizontalCar(i));
        }
        ASSERT_EQ(sprites.size(), grid.pieces.size());
        for (size_t move = 0; move < solution->size(); ++move) {
            const CarParkingSlide& slide = (*solution)[move];
            const CarParkingPiece& piece = grid.pieces[static_cast<size_t>(slide.piece)];
            eng::Sprite* sprite = sprites[static_cast<size_t>(slide.piece)];
            const float along = static_cast<float>(kCarParkingCell * slide.first + kCarParkingCell * piece.cells / 2);
            eng::Vec2 target = sprite->getPosition();
            if (piece.horizontal) {
                target.x = static_cast<float>(kCarParkingLeft) + along;
            } else {
                target.y = static_cast<float>(kCarParkingBottom) + along;
            }
            const bool last = move + 1 == solution->size();
            if (last && quick) {
                // The pony's way out is free: a long swipe along it first, and it rests where the finger lifts.
                const eng::Vec2 along(kPonyFreeRunX, target.y);
                EXPECT_LT(swipe(view, sprite, sprite->getPosition(), along), kSwipeLag);
                h.advance(kSwipeSettleSeconds);
                EXPECT_NEAR(sprite->getPositionX(), along.x, kSwipeTolerance);
            }
            if (last) {
                target.x = kPonyOutX;
            }
            const float tolerance = quick ? kSwipeTolerance : kPlaceTolerance;
            if (quick) {
                const float lag = swipe(view, sprite, sprite->getPosition(), target);
                EXPECT_LT(lag, kSwipeLag) << "move " << move;
                h.advance(kSwipeSettleSeconds);
            } else {
                drag(view, sprite->getPosition(), target);
            }
            if (last) {
                break;
            }
            ASSERT_NEAR(sprite->getPositionX(), target.x, tolerance) << "move " << move;
            ASSERT_NEAR(sprite->getPositionY(), target.y, tolerance) << "move " << move;
        }
        h.frames(2);
        ASSERT_TRUE(view->isSolved());
    }

    eng::test::Harness h;
};

TEST_F(CarParkingViewTest, StoryFromHouseTwelveThroughSevenPuzzlesToLevelComplete) {
    ASSERT_NO_FATAL_FAILURE(game_test::tapHouseOnMap(h, 12, 12, 0.5f));
    h.advance(1.0f);
    CarParkingView* view = grab();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(which_level, 12);
    EXPECT_FALSE(Yes_Open_MiniGame);
    EXPECT_EQ(objSetting_CarParking, view->getPanel());

    for (int puzzle = 1; puzzle <= CarParkingView::kStoryPuzzles; ++puzzle) {
        SCOPED_TRACE("puzzle " + std::to_string(puzzle));
        EXPECT_EQ(View_Sequence, puzzle);
        EXPECT_EQ(view->getLevelKey(), "Level" + std::to_string(puzzle));
        const int phase = puzzle == 1 ? 1 : (puzzle == CarParkingView::kStoryPuzzles ? 3 : 2);
        EXPECT_EQ(view->getBoardPhase(), phase);
        EXPECT_EQ(view->getStory() != nullptr, phase != 2);
        if (view->getStory() != nullptr) {
            EXPECT_EQ(Story_Level, view->getStory());
        }
        EXPECT_EQ(view->getGhost()->isVisible(), puzzle == 1);
        EXPECT_EQ(view->getMother()->getOpacity(), phase == 3 ? 255 : 0);
        if (puzzle == 1) {
            // The intro is told first, and nothing under it can be touched until it closes; the count runs on
            // behind it, never over its lines.
            EXPECT_EQ(UsE_Tag, 1);
            EXPECT_LT(view->getCountMarker()->getLocalZOrder(), view->getStory()->getLocalZOrder());
            h.advance(0.5f);
            const eng::Vec2 pony = fingerFor(view, view->getPony()->getPosition());
            h.press(pony.x, pony.y);
            EXPECT_FALSE(view->isDragging());
            h.release(pony.x, pony.y);
            h.advance(kStorySeconds);
        } else {
            h.advance(0.5f);
        }
        ASSERT_NO_FATAL_FAILURE(solveByHand(view));
        EXPECT_TRUE(h.logContains("Done!!!"));
        EXPECT_EQ(coins(), 0) << "story puzzles pay nothing themselves";
        if (puzzle < CarParkingView::kStoryPuzzles) {
            EXPECT_FALSE(stored("Minigame_Open_8"));
            h.advance(CarParkingView::kNextPuzzleSlide + 0.5f);
            view = grab();
            ASSERT_NE(view, nullptr);
        }
    }
    // The ending: the story tells how mother and baby meet again, the mini-game opens at once, the popup 8 s later
    // with the next house.
    EXPECT_EQ(UsE_Tag, 2);
    EXPECT_TRUE(stored("Minigame_Open_8"));
    EXPECT_EQ(View_Sequence, 0);
    // The solve came during the last drag's hold, up to 1.2 s before it ended.
    h.advance(CarParkingView::kEndingPopupDelay - 2.0f);
    EXPECT_FALSE(stored("Main_Level_Open_13"));
    h.advance(9.0f);
    EXPECT_TRUE(shows("Level_complete_txt.png"));
    EXPECT_TRUE(stored("Main_Level_Open_13"));
    EXPECT_GT(coins(), 0);
}

TEST_F(CarParkingViewTest, MiniGamePuzzlesPayCoinsAndComeRoundAfterTwentyFive) {
    Yes_Open_MiniGame = true;
    which_level = 15;
    eng::Settings::getInstance().setBool("Minigame_Open_8", true);
    eng::Settings::getInstance().flush();
    CarParkingView* view = start();
    EXPECT_EQ(View_Sequence, 1);
    EXPECT_EQ(view->getBoardPhase(), 1);
    EXPECT_EQ(view->getStory(), nullptr);
    EXPECT_TRUE(view->getGhost()->isVisible());
    EXPECT_EQ(view->getMother()->getOpacity(), 0);
    h.advance(0.5f);
    ASSERT_NO_FATAL_FAILURE(solveByHand(view));
    const int paid = coins();
    EXPECT_GE(paid, 10);
    EXPECT_LE(paid, 20);

    h.advance(CarParkingView::kNextPuzzleSlide + 0.5f);
    view = grab();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(View_Sequence, 2);
    EXPECT_EQ(view->getBoardPhase(), 2);
    EXPECT_FALSE(view->getGhost()->isVisible());
    EXPECT_EQ(objSetting_CarParking, view->getPanel());

    View_Sequence = CarParkingView::kMiniGamePuzzles;
    view = start();
    EXPECT_EQ(View_Sequence, 1);
    EXPECT_EQ(view->getLevelKey(), "Level1");
    EXPECT_EQ(view->getBoardPhase(), 1);
    EXPECT_TRUE(view->getGhost()->isVisible());
}

// The ghost of the first puzzle waits unseen through the countdown, shows only while the hint runs (three slides
// from 4 s on, 2.1 s each) and is gone again after it.
TEST_F(CarParkingViewTest, TheGhostShowsOnlyWithTheHint) {
    Yes_Open_MiniGame = true;
    CarParkingView* view = start();
    ASSERT_EQ(View_Sequence, 1);
    eng::Sprite* ghost = view->getGhost();
    const float hintStarts = CarParkingView::kCountDownDelay + 3.0f;
    int mostBefore = 0;
    while (h.getTime() < hintStarts - 0.05) {
        h.frames(3);
        mostBefore = std::max(mostBefore, static_cast<int>(ghost->getOpacity()));
    }
    EXPECT_EQ(mostBefore, 0);
    int mostDuring = 0;
    while (h.getTime() < hintStarts + 3 * 2.1 - 0.1) {
        h.frames(3);
        mostDuring = std::max(mostDuring, static_cast<int>(ghost->getOpacity()));
    }
    EXPECT_EQ(mostDuring, 255);
    h.advance(0.5f);
    EXPECT_EQ(ghost->getOpacity(), 0);
}

// With the pony's picture missing, its placeholder would make the pony's box 16 points less than nothing high:
// the box is kept to a few points instead, the log says so, and the pony is dragged as usual.
TEST_F(CarParkingViewTest, AMissingPonyPictureStillGivesAPonyToDrag) {
    auto* cache = eng::TextureCache::getInstance();
    cache->addTexture(cache->getPlaceholder(), "Top_Pony_Character.png");
    View_Sequence = 1;
    CarParkingView* view = start();
    EXPECT_TRUE(h.logContains("CarParkingView: the box of Top_Pony_Character.png"));
    eng::Sprite* pony = view->getPony();
    const eng::Vec2 start = pony->getPosition();
    drag(view, start, start - eng::Vec2(60.0f, 0.0f));
    EXPECT_NEAR(pony->getPositionX(), start.x - 60.0f, kPlaceTolerance);
    cache->removeTextureForKey("Top_Pony_Character.png");
}

TEST_F(CarParkingViewTest, StoryPuzzleNumbersOutsideTwoToSevenOpenTheIntro) {
    View_Sequence = 7;
    CarParkingView* view = start();
    EXPECT_EQ(View_Sequence, 8);
    EXPECT_EQ(view->getBoardPhase(), 1);
    ASSERT_NE(view->getStory(), nullptr);
    EXPECT_EQ(Story_Level, view->getStory());
    EXPECT_FALSE(view->getGhost()->isVisible());
}

class CarParkingDragTest : public CarParkingViewTest {
protected:
    // Story puzzle 2: no story over it.
    void SetUp() override {
        CarParkingViewTest::SetUp();
        View_Sequence = 1;
        view = start();
        ASSERT_NE(view, nullptr);
        ASSERT_EQ(view->getStory(), nullptr);
        ASSERT_GT(view->getVerticalCarCount(), 0);
    }
    int staticPieces() const {
        int count = 0;
        for (b2Body* body = view->getWorld()->GetBodyList(); body != nullptr; body = body->GetNext()) {
            count += body->GetType() == b2_staticBody ? 1 : 0;
        }
        return count;
    }

    CarParkingView* view = nullptr;
};

TEST_F(CarParkingDragTest, ATouchOnEmptyGroundHoldsEveryPieceStillUntilItLifts) {
    const int walls = staticPieces();
    const int pieces = 1 + view->getVerticalCarCount() + view->getHorizontalCarCount();
    const eng::Vec2 ground = fingerFor(view, {120.0f, 432.0f});
    h.press(ground.x, ground.y);
    EXPECT_EQ(staticPieces(), walls + pieces);
    EXPECT_FALSE(view->isDragging());
    h.release(ground.x, ground.y);
    EXPECT_EQ(staticPieces(), walls);
}

// The finger takes the piece it is on as the child sees it: inside the picture's edges on screen it holds the
// piece, just outside them it holds nothing.
TEST_F(CarParkingDragTest, ATouchTakesThePieceWhereItIsSeen) {
    eng::Sprite* car = view->getVerticalCar(1);
    const float half = car->getContentSize().height / 2.0f;
    struct Case {
        const char* what;
        float fromCentre;
        bool holds;
    };
    for (const Case& c :
         {Case{"inside the top edge", half - 8.0f, true}, Case{"inside the bottom edge", 8.0f - half, true},
          Case{"just above", half + 8.0f, false}, Case{"just below", -half - 8.0f, false}}) {
        const eng::Vec2 finger = fingerFor(view, car->getPosition() + eng::Vec2(0.0f, c.fromCentre));
        h.press(finger.x, finger.y);
        EXPECT_EQ(view->isDragging(), c.holds) << c.what;
        h.release(finger.x, finger.y);
        EXPECT_FALSE(view->isDragging()) << c.what;
    }
}

TEST_F(CarParkingDragTest, QuickSwipesSolveThePuzzleWithThePiecesKeepingUpWithTheFinger) {
    h.advance(0.5f);
    ASSERT_NO_FATAL_FAILURE(solveByHand(view, true));
}

// A piece swiped past what stands in its way stops against it and rests there: the car beside the pony down into
// the wall below and up into the wall above, and the pony into that car.
TEST_F(CarParkingDragTest, AQuickSwipeStopsWhereTheWallsAndOtherPiecesStandInTheWay) {
    eng::Sprite* car = view->getVerticalCar(1);
    eng::Sprite* pony = view->getPony();
    const float half = car->getContentSize().height / 2.0f;
    const float onBottomWall = static_cast<float>(kCarParkingBottom) + half;
    const float underTopWall = static_cast<float>(kCarParkingBottom + kCarParkingRows * kCarParkingCell) - half;
    const float ponyAtStart = pony->getPositionX();
    ASSERT_GT(car->getPositionY() + half, pony->getPositionY()) << "the car stands in the pony's way";

    swipe(view, pony, pony->getPosition(), pony->getPosition() + eng::Vec2(200.0f, 0.0f));
    h.advance(kSwipeSettleSeconds);
    // It starts a point or so short of the car.
    EXPECT_NEAR(pony->getPositionX(), ponyAtStart, 2.0f);
    swipe(view, car, car->getPosition(), {car->getPositionX(), onBottomWall - 150.0f});
    h.advance(kSwipeSettleSeconds);
    EXPECT_NEAR(car->getPositionY(), onBottomWall, 1.0f);
    swipe(view, car, car->getPosition(), {car->getPositionX(), underTopWall + 150.0f});
    h.advance(kSwipeSettleSeconds);
    EXPECT_NEAR(car->getPositionY(), underTopWall, 1.0f);
}

TEST_F(CarParkingDragTest, ThePonySlidesOnlySideways) {
    eng::Sprite* pony = view->getPony();
    const eng::Vec2 start = pony->getPosition();
    drag(view, start, start + eng::Vec2(0.0f, 120.0f));
    EXPECT_NEAR(pony->getPositionY(), start.y, 0.5f);
    EXPECT_NEAR(pony->getPositionX(), start.x, 0.5f);
    drag(view, start, start + eng::Vec2(-60.0f, 0.0f));
    EXPECT_NEAR(pony->getPositionY(), start.y, 0.5f);
    EXPECT_NEAR(pony->getPositionX(), start.x - 60.0f, kPlaceTolerance);
}

TEST_F(CarParkingDragTest, ThePonyAtExactlyTwentyFourMetresSolvesAndLaterTouchesChangeNothing) {
    b2Body* pony = view->getPonyBody();
    pony->SetTransform(b2Vec2(24.0f, pony->GetPosition().y), 0.0f);
    h.frames(1);
    ASSERT_TRUE(view->isSolved());
    EXPECT_TRUE(h.logContains("Done!!!"));
    const int walls = staticPieces();
    eng::Sprite* car = view->getVerticalCar(1);
    const eng::Vec2 carPlace = car->getPosition();
    const eng::Vec2 finger = fingerFor(view, carPlace);
    h.press(finger.x, finger.y);
    EXPECT_EQ(staticPieces(), walls);
    EXPECT_FALSE(view->isDragging());
    h.move(finger.x, finger.y + 100.0f);
    h.release(finger.x, finger.y + 100.0f);
    EXPECT_EQ(car->getPosition().y, carPlace.y);
}

}  // namespace
