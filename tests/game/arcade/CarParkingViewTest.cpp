// The block puzzle on the headless harness, driven by drags at design points on the virtual clock: the story from
// house 12 through its seven puzzles to the level-complete popup with mini-game 8 opened; the mini-game's cycle and
// coins; and the drag rules (one piece at a time, the pony only sideways, the 25-point offset of the touch, nothing
// after the solve).
#include <gtest/gtest.h>

#include <box2d/box2d.h>

#include <string>
#include <vector>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/Settings.h"
#include "game/app/Globals.h"
#include "game/app/setting_panel.h"
#include "game/arcade/CarParkingView.h"
#include "game/arcade/CarParking_Board.h"
#include "game/arcade/CarParking_Solver.h"
#include "game/arcade/Story_View.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/game/support/HouseFromMap.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

// Past the solve line, where the child lets the pony go on its last slide.
constexpr float kPonyOutX = 800.0f;
constexpr int kDragSteps = 6;
constexpr float kHoldSeconds = 1.2f;
constexpr float kPlaceTolerance = 1.5f;
// The intro story plays over the first puzzle for about 11 s.
constexpr float kStorySeconds = 12.0f;

class CarParkingViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        isSound = 1;
        Yes_Open_MiniGame = false;
        which_level = 12;
        View_Sequence = 0;
        UsE_Tag = 0;
        isExitPopupVisible = false;
        isPromotionOpen = false;
        game_test::writeFirstRunDefaults();
    }
    void TearDown() override {
        isIphon5 = false;
        i5Width = 0.0f;
        Yes_Open_MiniGame = false;
        View_Sequence = 0;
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

    // Where to put a finger to take hold of a point of the board: the view reads touches in its own space, so the
    // board point is taken as a point of the view.
    eng::Vec2 fingerFor(CarParkingView* view, const eng::Vec2& board) const {
        return view->convertToWorldSpace(board);
    }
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
    bool stored(const std::string& key) const { return eng::Settings::getInstance().getBool(key, false); }
    int coins() const { return eng::Settings::getInstance().getInt("Total_Coin", 0); }
    bool shows(const char* texture) const {
        const auto* title = h.findByName<eng::Sprite>(setting_panel::kTitleName);
        return title != nullptr && title->getTexture() == eng::TextureCache::getInstance()->addImage(texture);
    }

    // Plays a shortest solution with the finger, each piece dragged from its centre to its new cells, the pony
    // on past the line at the end.
    void solveByHand(CarParkingView* view) {
        std::vector<std::string> problems;
        const CarParking_Grid grid = placeCarParkingLevel(view->getLevel(), problems);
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
            const CarParking_Slide& slide = (*solution)[move];
            const CarParking_Piece& piece = grid.pieces[static_cast<size_t>(slide.piece)];
            eng::Sprite* sprite = sprites[static_cast<size_t>(slide.piece)];
            const float along = static_cast<float>(kCarParkingCell * slide.first + kCarParkingCell * piece.cells / 2);
            eng::Vec2 target = sprite->getPosition();
            if (piece.horizontal) {
                target.x = static_cast<float>(kCarParkingLeft) + along;
            } else {
                target.y = static_cast<float>(kCarParkingBottom) + along;
            }
            const bool last = move + 1 == solution->size();
            if (last) {
                target.x = kPonyOutX;
            }
            drag(view, sprite->getPosition(), target);
            if (last) {
                break;
            }
            ASSERT_NEAR(sprite->getPositionX(), target.x, kPlaceTolerance) << "move " << move;
            ASSERT_NEAR(sprite->getPositionY(), target.y, kPlaceTolerance) << "move " << move;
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
            // The intro is told first, and nothing under it can be touched until it closes.
            EXPECT_EQ(UsE_Tag, 1);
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

TEST_F(CarParkingDragTest, TheTouchCountsTwentyFivePointsLowerThanTheBoardShowsIt) {
    eng::Sprite* car = view->getVerticalCar(1);
    const float top = car->getPositionY() + car->getContentSize().height / 2.0f;
    const float bottom = car->getPositionY() - car->getContentSize().height / 2.0f;
    const float rise = CarParkingView::kBoardRise;
    // On screen the picture spans board y + 25; 10 points inside its top edge is 15 above its box.
    const eng::Vec2 nearTop = view->getBoardLayer()->convertToWorldSpace({car->getPositionX(), top - 10.0f});
    h.press(nearTop.x, nearTop.y);
    EXPECT_FALSE(view->isDragging());
    h.release(nearTop.x, nearTop.y);
    // 10 points below the picture on screen is 15 inside its box.
    const eng::Vec2 belowPicture = view->convertToWorldSpace({car->getPositionX(), bottom + rise - 10.0f});
    ASSERT_LT(belowPicture.y, view->getBoardLayer()->convertToWorldSpace({0.0f, bottom}).y);
    h.press(belowPicture.x, belowPicture.y);
    EXPECT_TRUE(view->isDragging());
    h.release(belowPicture.x, belowPicture.y);
    EXPECT_FALSE(view->isDragging());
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
