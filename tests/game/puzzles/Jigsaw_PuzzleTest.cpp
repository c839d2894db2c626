// The jigsaw on the headless harness, driven by touches at screen points and the clock: from house 2 of the level map
// through the picture screen to a finished story picture and the level-complete popup, the pieces' snapping and the
// side panel's queue, the stored progress of each story picture, and the mini-game against the countdown and lives.
#include "game/puzzles/Jigsaw_Puzzle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/Globals.h"
#include "game/app/PixelCollision.h"
#include "game/app/setting_panel.h"
#include "game/care/Bath_View.h"
#include "game/puzzles/JigsawProgress.h"
#include "game/puzzles/Jigsaw_Puzzle_Level_Screen.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/minigame_levelscreen.h"
#include "tests/game/puzzles/JigsawPlay.h"
#include "tests/support/Harness.h"

namespace {

using jigsaw_play::Board;
using jigsaw_play::mainLayer;
using jigsaw_play::stored;
using jigsaw_play::storedFlag;

// From a build until the side panel is in and the fourth thumbnail has popped in.
constexpr float kPanelInSeconds = 2.0f;

// Each test gets a fresh fixture and with it a fresh harness, but the game's globals, the stored
// settings and the collision singleton outlive a test. The setup and teardown therefore put those
// back in a known state.
class Jigsaw_PuzzleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Level kind 2 with the mini-game flag off is story play.
        jigsaw_play::playGlobals(2, false);
        game_test::writeFirstRunDefaults();
    }
    void TearDown() override { PixelCollision::destroyInstance(); }

    // Stores 1 for each picture up to the given one, the value that counts as open. Later pictures
    // keep what the first-run defaults gave them.
    static void openPictures(int upTo) {
        for (int picture = 1; picture <= upTo; ++picture) {
            eng::Settings::getInstance().setInt(jigsawMaintainKey(picture), 1);
        }
        eng::Settings::getInstance().flush();
    }

    // The picture's number has to be in the global before the scene is created, since story play
    // builds the puzzle from it. The check is an EXPECT because a gtest ASSERT cannot be used in a
    // function that returns a value; a caller would get the null pointer.
    Jigsaw_Puzzle* start(int picture) {
        which_jigsaw_open = picture;
        h.run(Jigsaw_Puzzle::createScene());
        Jigsaw_Puzzle* puzzle = mainLayer<Jigsaw_Puzzle>(h.getScene());
        EXPECT_NE(puzzle, nullptr);
        return puzzle;
    }

    // Compares texture pointers, which relies on the cache handing out one texture object for one
    // file name.
    static bool shows(const eng::Sprite* sprite, const std::string& file) {
        return sprite->getTexture() == eng::TextureCache::getInstance()->addImage(file);
    }
    // A missing label reads as an empty text, so a comparison fails with a message instead of
    // crashing.
    std::string timerText() const {
        const auto* label = h.findByName<eng::Label>(setting_panel::kTimerLabelName);
        return label == nullptr ? "" : label->getString();
    }
    eng::MenuItemImage* popupButton(PopupButton which) const {
        return h.findByName<eng::MenuItemImage>(setting_panel::popupButtonName(which));
    }
    const eng::Sprite* title() const { return h.findByName<eng::Sprite>(setting_panel::kTitleName); }
    // The count covers the harness's whole run, so a test that wants one action's sound compares
    // it before and after.
    int plays(const std::string& file) { return h.getAudio().countPlays(file); }

    eng::test::Harness h;
};

// ---- story play ----

TEST_F(Jigsaw_PuzzleTest, FromHouseTwoThroughThePictureScreenToLevelComplete) {
    // The map needs house 2 open, and the picture screen needs picture 5 open, before either can
    // be tapped. The mini-game key stays unset, which makes finishing picture 5 unlock the
    // mini-game.
    eng::Settings::getInstance().setBool("Main_Level_Open_2", true);
    openPictures(5);
    // Taken before play, so that the check at the end measures the reward alone and not coins
    // already in the store.
    const int coinsBefore = stored("Total_Coin");

    h.run(Level_Screen::createScene());
    auto* map = mainLayer<Level_Screen>(h.getScene());
    ASSERT_NE(map, nullptr);
    h.advance(1.8f);
    const eng::Sprite* house = map->getHouse(2);
    const eng::Size size = house->getContentSize();
    // A point halfway across the house and a quarter of its height up, in the sprite's own
    // coordinates, turned into a scene point: for a 200 x 160 sprite that is (100, 40) from its
    // corner.
    const eng::Vec2 door = house->convertToWorldSpace(eng::Vec2(size.width * 0.5f, size.height * 0.25f));
    // A tap outside the 1024 x 768 screen would not reach the house, so the test stops here with a
    // clear reason.
    ASSERT_TRUE(door.x > 0 && door.x < 1024 && door.y > 0 && door.y < 768) << "house 2 is on the first screen";
    h.tap(door);
    EXPECT_EQ(which_level, 2);
    h.advance(1.0f);
    auto* screen = mainLayer<Jigsaw_Puzzle_Level_Screen>(h.getScene());
    ASSERT_NE(screen, nullptr) << "house 2 opens the picture screen";
    h.advance(1.0f);

    h.tap(eng::test::Harness::centreOnScreen(*screen->getFrame(5)));
    EXPECT_EQ(which_jigsaw_open, 5);
    h.advance(1.2f + Jigsaw_Puzzle_Level_Screen::kPuzzleFade);
    Jigsaw_Puzzle* puzzle = mainLayer<Jigsaw_Puzzle>(h.getScene());
    ASSERT_NE(puzzle, nullptr) << "the picture opens the jigsaw";
    EXPECT_EQ(puzzle->getPicture(), 5);
    EXPECT_EQ(setting_Jigsaw_Puzzle, puzzle->getSettingPanel());
    h.advance(kPanelInSeconds);

    Board board(h, puzzle);
    // The board takes the thumbnail in slot 1 each time, and the queue refills that slot after a
    // placement. The thumbnails are shuffled, so the piece's number comes from the board and not
    // from the loop.
    for (int placed = 1; placed <= 8; ++placed) {
        const int piece = board.placeNext();
        ASSERT_TRUE(puzzle->getPiece(piece)->isVisible()) << "piece " << piece;
        EXPECT_EQ(puzzle->getPlacedCount(), placed);
    }
    h.advance(0.5f);
    // Places the remaining eight pieces.
    board.placeAll();
    EXPECT_EQ(puzzle->getPlacedCount(), kJigsawPieceCount);
    EXPECT_TRUE(storedFlag(kJigsawMiniGameKey)) << "stored at once";

    h.advance(0.5f);
    EXPECT_EQ(plays("tool_particle.mp3"), kJigsawPieceCount) << "a burst for every piece";
    EXPECT_EQ(puzzle->getGuidePicture()->getOpacity(), 255);
    EXPECT_FALSE(puzzle->getOutline()->isVisible());
    EXPECT_FALSE(puzzle->getPiece(1)->isVisible()) << "the whole picture shows instead";
    EXPECT_EQ(plays("completion.mp3"), 1) << "the falling stars";

    // Level complete 1.2 s after the last piece; the jigsaw mini-game's banner first, the popup 6.2 s later.
    h.advance(0.8f);
    // 0.5 + 0.8 = 1.3 s have passed since the last piece, just over the 1.2 s wait.
    EXPECT_EQ(plays("popup_on.mp3"), 1);
    // The popup is due 1.2 + 6.2 = 7.4 s after the last piece; this brings the clock to 7.8 s.
    h.advance(6.5f);
    EXPECT_TRUE(storedFlag("Main_Level_Open_3")) << "the next house opens";
    const int coins = stored("Total_Coin") - coinsBefore;
    // The reward varies from run to run, so only its range can be checked.
    EXPECT_GE(coins, 15);
    EXPECT_LE(coins, 25);
    ASSERT_NE(title(), nullptr);
    EXPECT_TRUE(shows(title(), "Level_complete_txt.png"));

    h.tap(popupButton(PopupButton::Next));
    h.advance(0.5f);
    EXPECT_EQ(which_level, 3);
    EXPECT_NE(mainLayer<Bath_View>(h.getScene()), nullptr) << "next is the bath";
}

TEST_F(Jigsaw_PuzzleTest, AStoryPictureOpensTheNextOneAndGoesBackToThePictureScreen) {
    openPictures(3);
    Jigsaw_Puzzle* puzzle = start(3);
    h.advance(kPanelInSeconds);
    Board(h, puzzle).placeAll();
    EXPECT_EQ(stored(jigsawMaintainKey(4)), 1) << "stored at once";
    // The helper returns -1 for a key that is not stored, so 0 shows that the first-run defaults
    // wrote this key and that finishing picture 3 did not touch it.
    EXPECT_EQ(stored(jigsawMaintainKey(5)), 0);
    EXPECT_FALSE(storedFlag(kJigsawMiniGameKey));
    EXPECT_EQ(puzzle->getFinishControl()->getOpacity(), 255) << "lit up";

    // The two steps close in on the 3 s delay: at 2.9 s the jigsaw must still run, at 3.1 s the
    // change has begun, and the fade is added so that the new scene is in place.
    h.advance(2.9f);
    EXPECT_EQ(mainLayer<Jigsaw_Puzzle>(h.getScene()), puzzle);
    h.advance(0.2f + Jigsaw_Puzzle::kSceneFade);
    auto* screen = mainLayer<Jigsaw_Puzzle_Level_Screen>(h.getScene());
    ASSERT_NE(screen, nullptr) << "back on the picture screen 3 s later";
    EXPECT_EQ(screen->getFrame(4)->getColor(), eng::Color3B::WHITE) << "picture 4 is open now";
    EXPECT_EQ(screen->getFrame(5)->getColor(), Jigsaw_Puzzle_Level_Screen::kLockedGrey);
    EXPECT_FALSE(storedFlag("Main_Level_Open_3")) << "only picture 5 finishes the level";
}

TEST_F(Jigsaw_PuzzleTest, TheLastStoryPictureOnceMoreShowsThePictureAndTheFinishControlLeadsBack) {
    // Picture 5 with the mini-game key already stored is the case with no automatic follow-up, so
    // the scene stays until the player leaves it.
    openPictures(5);
    eng::Settings::getInstance().setBool(kJigsawMiniGameKey, true);
    Jigsaw_Puzzle* puzzle = start(5);
    EXPECT_EQ(puzzle->getFinishControl()->getOpacity(), Jigsaw_Puzzle::kFaint);
    h.advance(kPanelInSeconds);
    h.tap(eng::test::Harness::centreOnScreen(*puzzle->getFinishControl()));
    h.advance(1.0f);
    EXPECT_EQ(mainLayer<Jigsaw_Puzzle>(h.getScene()), puzzle) << "dim, the control does nothing";

    Board(h, puzzle).placeAll();
    // Longer than the 7.4 s after which the popup stands on a first completion, so a late one
    // would be caught too.
    h.advance(8.0f);
    EXPECT_EQ(plays("popup_on.mp3"), 0) << "no popup the second time";
    EXPECT_EQ(mainLayer<Jigsaw_Puzzle>(h.getScene()), puzzle);
    EXPECT_EQ(puzzle->getFinishControl()->getOpacity(), 255);
    EXPECT_GT(puzzle->getFinishControl()->getNumberOfRunningActions(), 0u) << "it jellies";

    // Counted just before the tap, so the sound of earlier touches does not matter.
    const int taps = plays("tap button.mp3");
    h.tap(eng::test::Harness::centreOnScreen(*puzzle->getFinishControl()));
    EXPECT_EQ(plays("tap button.mp3"), taps + 1);
    h.advance(0.7f + Jigsaw_Puzzle::kSceneFade);
    EXPECT_NE(mainLayer<Jigsaw_Puzzle_Level_Screen>(h.getScene()), nullptr);
}

TEST_F(Jigsaw_PuzzleTest, AThumbnailSnapsOnlyNearItsOwnPlace) {
    Jigsaw_Puzzle* puzzle = start(1);
    // Until the panel is in and the thumbnails have popped in, nothing can be picked up.
    h.advance(1.0f);
    // The thumbnail's current centre is used, so the press does land on it; it is refused because
    // of the time and not for missing.
    const eng::Vec2 slot1 = eng::test::Harness::centreOnScreen(*puzzle->getThumbnail(1));
    h.press(slot1.x, slot1.y);
    EXPECT_FALSE(puzzle->isDragging());
    h.release(slot1.x, slot1.y);
    // Together with the first second this makes the 2 s the panel needs.
    h.advance(1.0f);

    Board board(h, puzzle);
    const int t = board.inSlot(1);
    ASSERT_EQ(t, 1);
    const int piece = puzzle->getPieceOrder(t);
    // Read once the panel has settled and before any drag, since this is the point a rejected
    // thumbnail must return to exactly.
    const eng::Vec2 home = puzzle->getThumbnail(t)->getPosition();
    // Picks piece 1, or piece 2 when the thumbnail itself is piece 1, so the place is certain to
    // belong to another piece.
    const int other = piece == 1 ? 2 : 1;
    struct Case {
        eng::Vec2 drop;
        bool placed;
    };
    // The same thumbnail serves all four drops, so the accepted one has to come last: once placed
    // it has left the queue. The offsets lie close around the limit of 50: 51 and 52 fail, 48 in
    // both axes passes.
    const Case cases[] = {
        {Board::place(piece) + eng::Vec2(51.0f, 0.0f), false},   // just too far in x
        {Board::place(piece) + eng::Vec2(0.0f, -52.0f), false},  // or in y
        {Board::place(other), false},                            // another piece's place
        {Board::place(piece) + eng::Vec2(-48.0f, 48.0f), true},  // near enough in both
    };
    for (const Case& c : cases) {
        board.drag(t, c.drop);
        EXPECT_EQ(puzzle->getPiece(piece)->isVisible(), c.placed) << c.drop.x << ", " << c.drop.y;
        EXPECT_FALSE(puzzle->isDragging());
        if (!c.placed) {
            // Looks once inside the 0.2 s return glide and once after it, at 0.1 s and 0.25 s. The
            // wait also lets the thumbnail settle before the next case picks it up.
            h.advance(0.1f);
            EXPECT_NE(puzzle->getThumbnail(t)->getPosition(), home) << "still on its way back";
            h.advance(0.15f);
            EXPECT_EQ(puzzle->getThumbnail(t)->getPosition(), home) << "back in its slot after 0.2 s";
        }
    }
    // A placed thumbnail is hidden by its opacity. The board helper tests for 255 because the old
    // slot tag stays on it.
    EXPECT_EQ(puzzle->getThumbnail(t)->getOpacity(), 0);
    EXPECT_EQ(puzzle->getPlacedCount(), 1);
    // The piece is visible at once but still growing, so its scale is read after a pause.
    h.advance(0.5f);
    EXPECT_EQ(puzzle->getPiece(piece)->getScale(), 1.0f) << "grown in to its size";
}

TEST_F(Jigsaw_PuzzleTest, TheHintGlidesUntilTheFirstPickUpAndTheSidePanelShowsFourThumbnails) {
    Jigsaw_Puzzle* puzzle = start(2);
    const auto* hand = h.findByName<eng::Sprite>("Hint_Hand");
    ASSERT_NE(hand, nullptr);
    h.advance(kPanelInSeconds);
    EXPECT_EQ(hand->getOpacity(), 0) << "the hint waits 3 s";
    // The clock is now at 3.5 s, half a second into the glide that starts at 3 s.
    h.advance(1.5f);
    EXPECT_EQ(hand->getOpacity(), 255);
    const eng::Vec2 from = puzzle->getThumbnail(1)->getPosition();
    const eng::Vec2 to = Board::place(puzzle->getPieceOrder(1));
    // The two distances catch the hand in mid-flight: it has left its start, and it is nearer to
    // the goal than the start is. Neither depends on the exact speed.
    EXPECT_GT(hand->getPosition().distance(from), 10.0f) << "on its way from slot 1";
    EXPECT_LT(hand->getPosition().distance(to), from.distance(to));

    Board board(h, puzzle);
    EXPECT_EQ(puzzle->getSidePanel()->getPosition(), eng::Vec2(927.0f + i5Width, 389.0f));
    std::vector<int> slots;
    for (int slot = 1; slot <= 4; ++slot) slots.push_back(board.inSlot(slot));
    EXPECT_EQ(slots, (std::vector<int>{1, 2, 3, 4}));
    for (int t = 5; t <= kJigsawPieceCount; ++t) {
        EXPECT_FALSE(puzzle->getThumbnail(t)->isVisible()) << t;
    }

    // Placing the second of four moves the third and fourth up and brings the fifth into slot 4.
    board.drag(2, Board::place(puzzle->getPieceOrder(2)));
    EXPECT_EQ(hand->getOpacity(), 0) << "the pick-up hid the hint";
    slots.clear();
    for (int slot = 1; slot <= 4; ++slot) slots.push_back(board.inSlot(slot));
    EXPECT_EQ(slots, (std::vector<int>{1, 3, 4, 5}));
    // This is slot 4 of the queue: 932 + 130 = 1062 across and 177 up.
    EXPECT_EQ(puzzle->getThumbnail(5)->getPosition(), eng::Vec2(932.0f + i5Width, 177.0f));
    EXPECT_FALSE(puzzle->getThumbnail(6)->isVisible());
    // More than the 3 s the hint waited at first, so a restarted wait would show up here.
    h.advance(5.0f);
    EXPECT_EQ(hand->getOpacity(), 0) << "and it does not come back";
}

// ---- mini-game play ----

class Jigsaw_MiniGameTest : public Jigsaw_PuzzleTest {
protected:
    // Replaces the base setup without calling it, so it writes the defaults itself. The mini-game
    // needs both its flag and its stored key; the key goes in after the defaults, so it stands
    // whatever they hold.
    void SetUp() override {
        jigsaw_play::playGlobals(15, true);
        game_test::writeFirstRunDefaults();
        eng::Settings::getInstance().setBool(kJigsawMiniGameKey, true);
        eng::Settings::getInstance().flush();
    }
    // Reads the panel's own countdown in seconds, which is finer to compare than the label's text.
    float timeLeft(const Jigsaw_Puzzle* puzzle) const { return puzzle->getSettingPanel()->MiniGame_Time; }
};

TEST_F(Jigsaw_MiniGameTest, TenPicturesInShuffledOrderEachWithLessTimeThenLevelComplete) {
    Jigsaw_Puzzle* puzzle = start(1);
    // Ten different whole numbers with a smallest of 1 and a largest of 10 can only be 1 to 10
    // once each, so the three checks prove the shuffle complete without knowing its order.
    std::set<int> sequence;
    for (int i = 1; i <= kJigsawPictureCount; ++i) sequence.insert(puzzle->getPuzzleSequence(i));
    EXPECT_EQ(sequence.size(), 10u) << "every picture 1..10 once";
    EXPECT_EQ(*sequence.begin(), 1);
    EXPECT_EQ(*sequence.rbegin(), 10);
    EXPECT_EQ(puzzle->getPictureCount(), 1);
    // The scene overwrites the picture asked for at the start: the mini-game takes the first entry
    // of its own sequence.
    EXPECT_EQ(which_jigsaw_open, puzzle->getPuzzleSequence(1));
    EXPECT_EQ(puzzle->getPicture(), puzzle->getPuzzleSequence(1));
    EXPECT_EQ(timeLeft(puzzle), 180.0f);
    EXPECT_EQ(timerText(), "03:00");

    h.advance(kPanelInSeconds);
    // Ticks fall at 1.2 s and 2.2 s, so exactly one has passed at 2 s.
    EXPECT_EQ(timeLeft(puzzle), 179.0f) << "the first tick 1.2 s after the build";

    // The expected total is carried from picture to picture, so a missed or doubled payment shows
    // at the picture where it happens.
    int coins = stored("Total_Coin");
    for (int picture = 1; picture <= kJigsawPictureCount; ++picture) {
        SCOPED_TRACE(picture);
        ASSERT_EQ(puzzle->getPictureCount(), picture);
        EXPECT_EQ(puzzle->getPicture(), puzzle->getPuzzleSequence(picture));
        // Picture 1 gets 180 s, picture 9 gets 100 and picture 10 gets 90. The floor of 90 would
        // first take effect at an eleventh.
        EXPECT_EQ(puzzle->getPuzzleSeconds(), std::max(90, 190 - 10 * picture));
        Board(h, puzzle).placeAll();
        ASSERT_EQ(puzzle->getPlacedCount(), kJigsawPieceCount);
        // The tenth picture leads to the level-complete popup instead of a next picture, so the
        // checks of the 10 coins and the follow-up leave it out.
        if (picture < kJigsawPictureCount) {
            EXPECT_EQ(stored("Total_Coin"), coins + 10) << "10 coins a picture";
            coins += 10;
            // With one tick a second, a running clock would lose at least one second in the 2 s
            // that follow.
            const float frozen = timeLeft(puzzle);
            h.advance(2.0f);
            EXPECT_EQ(timeLeft(puzzle), frozen) << "a finished picture stops the clock";
            // Gives the next picture time to be built and its side panel time to come in, so the
            // next round can drag straight away.
            h.advance(2.0f + kPanelInSeconds);
            EXPECT_EQ(puzzle->getPlacedCount(), 0) << "the next picture on the same scene";
        }
    }
    // No picture ran out of time, so no life is gone.
    EXPECT_EQ(total_life, 4);
    h.advance(1.3f);
    EXPECT_EQ(plays("popup_on.mp3"), 1) << "level complete 1.2 s after the tenth";
    // In story play the popup waits behind a banner; here half a second is enough for it to stand.
    h.advance(0.5f);
    ASSERT_NE(title(), nullptr);
    EXPECT_TRUE(shows(title(), "Level_complete_txt.png")) << "kind 15: no banner";
    EXPECT_FALSE(storedFlag("Main_Level_Open_16")) << "the mini-game opens no house";
    EXPECT_GE(stored("Total_Coin"), coins + 15);

    h.tap(popupButton(PopupButton::Next));
    h.advance(1.5f);
    EXPECT_NE(mainLayer<minigame_levelscreen>(h.getScene()), nullptr) << "next leads to the mini-game menu";
}

TEST_F(Jigsaw_MiniGameTest, ATimedOutPictureCostsALifeAndTheNextOneFollows) {
    Jigsaw_Puzzle* puzzle = start(1);
    // The ticks count from the build, so later waits are measured against this moment.
    const double built = h.getTime();
    h.advance(kPanelInSeconds);
    Board board(h, puzzle);
    board.placeNext();
    ASSERT_EQ(puzzle->getPlacedCount(), 1);
    const int first = puzzle->getPicture();

    // The first tick 1.2 s after the build, then one a second: 0 after 180.2 s.
    h.advance(180.1f - static_cast<float>(h.getTime() - built));
    EXPECT_EQ(total_life, 4);
    EXPECT_EQ(timerText(), "00:01");
    h.advance(0.2f);
    EXPECT_EQ(timeLeft(puzzle), 0.0f);
    EXPECT_EQ(total_life, 3) << "the panel took a life";
    EXPECT_EQ(timerText(), "00:00");
    // The timed-out picture takes no more pieces.
    const int t = board.inSlot(1);
    // The thumbnail is dropped exactly on its piece's place, which would snap during play, so the
    // unchanged count comes from the timeout and not from a poor aim.
    board.drag(t, Board::place(puzzle->getPieceOrder(t)));
    EXPECT_EQ(puzzle->getPlacedCount(), 1);

    h.advance(1.1f);
    EXPECT_EQ(puzzle->getPictureCount(), 2) << "a timed-out picture counts as played";
    EXPECT_NE(puzzle->getPicture(), first);
    EXPECT_EQ(puzzle->getPlacedCount(), 0);
    // Picture 3, for instance, gives JP_Use_3_1.png. The lookup by key only asks the cache;
    // addImage would load the file again and hide whether it had been released.
    const std::string firstPiece = "JP_Use_" + std::to_string(first) + "_1.png";
    EXPECT_EQ(eng::TextureCache::getInstance()->getTextureForKey(firstPiece), nullptr) << "the old cut is let go";
    // The next picture has its full time, because too little has passed since its build for a
    // first tick.
    EXPECT_EQ(timeLeft(puzzle), 170.0f);
    EXPECT_EQ(plays("popup_on.mp3"), 0);
}

TEST_F(Jigsaw_MiniGameTest, TheLastLifeGoesThroughThePanelBeforeTheFailedPopup) {
    // Set before the scene starts, which keeps the value: one timeout then leaves 1 life and a
    // second leaves none.
    total_life = 2;
    Jigsaw_Puzzle* puzzle = start(1);
    // The full 180 s run out elsewhere; here the clock is set to its last 3 s.
    h.advance(kPanelInSeconds);
    // Writing the field moves the countdown but not its ticks. They come at 2.2, 3.2 and 4.2 s
    // after the build, so the 3 s advance takes it from 3 to 0.
    puzzle->getSettingPanel()->MiniGame_Time = 3.0f;
    h.advance(3.0f);
    EXPECT_EQ(total_life, 1);
    h.advance(1.1f + kPanelInSeconds);
    EXPECT_EQ(puzzle->getPictureCount(), 2) << "one life left still plays the next picture";
    EXPECT_EQ(plays("popup_on.mp3"), 0);

    puzzle->getSettingPanel()->MiniGame_Time = 3.0f;
    // With one tick a second the third falls in the last second of this advance. The timeout is
    // thus less than 1 s old, the life is gone and the popup is still to come.
    h.advance(3.0f);
    EXPECT_EQ(total_life, 0) << "the panel took the last life";
    EXPECT_EQ(plays("popup_on.mp3"), 0) << "the popup comes 1 s after the timeout";
    h.advance(1.0f);
    EXPECT_EQ(puzzle->getPictureCount(), 2) << "no picture after the last life";
    EXPECT_EQ(plays("popup_on.mp3"), 1);
    ASSERT_NE(title(), nullptr);
    EXPECT_TRUE(shows(title(), "Level_failed_txt.png"));
    // The fill of each of the four hearts has to agree with the count of 0 lives.
    for (int heart = 1; heart <= 4; ++heart) {
        EXPECT_EQ(h.findByName<eng::ProgressTimer>(setting_panel::heartFillName(heart))->getPercentage(), 0.0f)
            << "heart " << heart;
    }

    h.tap(popupButton(PopupButton::Replay));
    h.advance(1.5f);
    // Replay fills the lives up again, so the menu is not entered with none left.
    EXPECT_EQ(total_life, 4);
    EXPECT_NE(mainLayer<minigame_levelscreen>(h.getScene()), nullptr) << "replay of a mini-game: the menu";
}

TEST_F(Jigsaw_MiniGameTest, FromTheMiniGameMenuTileAndBackWithTheBackKey) {
    which_level = 15;
    h.run(minigame_levelscreen::createScene());
    auto* menu = mainLayer<minigame_levelscreen>(h.getScene());
    ASSERT_NE(menu, nullptr);
    h.advance(1.0f);
    h.tap(menu->getTile(1));
    h.advance(2.5f);
    Jigsaw_Puzzle* puzzle = mainLayer<Jigsaw_Puzzle>(h.getScene());
    ASSERT_NE(puzzle, nullptr) << "tile 1 is the jigsaw";
    EXPECT_TRUE(Yes_Open_MiniGame);
    EXPECT_EQ(puzzle->getPictureCount(), 1);
    EXPECT_EQ(puzzle->getPuzzleSeconds(), 180);

    h.back();
    EXPECT_EQ(mainLayer<Jigsaw_Puzzle>(h.getScene()), puzzle) << "the back key is off for 2 s";
    // By now the jigsaw has run for more than 2 s, whatever part of the earlier wait went to the
    // scene change.
    h.advance(2.0f);
    h.back();
    h.advance(1.0f);
    EXPECT_NE(mainLayer<minigame_levelscreen>(h.getScene()), nullptr) << "the panel leaves for the mini-game menu";
}

TEST_F(Jigsaw_PuzzleTest, TheBackKeyLeavesAStoryPictureForThePictureScreen) {
    Jigsaw_Puzzle* puzzle = start(1);
    EXPECT_EQ(puzzle->getSettingPanel()->MiniGame_Time, 0.0f) << "no countdown in story play";
    // Just past the 2 s in which the back key is off.
    h.advance(2.1f);
    h.back();
    h.advance(1.0f);
    EXPECT_NE(mainLayer<Jigsaw_Puzzle_Level_Screen>(h.getScene()), nullptr);
}

}  // namespace
