// The memory match played on the virtual clock with touches at design coordinates: the six story boards from the map's
// house 4 to the level-complete popup and the next house, a wrong pair, taps that must not turn cards, and the
// mini-game from its menu tile against the panel's countdown and lives. The test reads the shuffled deck through the
// scene's getter to know where the pairs lie.
#include "game/puzzles/Memory_Match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/fx/ParticleSystemQuad.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Label.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonClip.h"
#include "engine/skeleton/Slot.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemImage.h"
#include "game/app/Globals.h"
#include "game/app/PopupButtonLayout.h"
#include "game/app/setting_panel.h"
#include "game/screens/Level_Screen.h"
#include "game/screens/minigame_levelscreen.h"
#include "tests/game/support/FirstRunStore.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

using eng::test::mainLayer;
using MM = Memory_Match;

const std::array<std::string, 4> kEncouragement = {"No.mp3", "ohono.mp3", "wrong_ans123.mp3",
                                                   "girl-oops-try-again.mp3"};
const std::array<std::string, 7> kPraise = {"amzing.mp3",  "Excellent.mp3", "GOOD_JOB.mp3", "owsome.mp3",
                                            "perfect.mp3", "Vary_Good.mp3", "Well_Done.mp3"};
constexpr float kFrame = 1.0f / 60.0f;

class MemoryMatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        isIphon5 = true;
        i5Width = 130.0f;
        which_level = 4;
        game_test::writeFirstRunDefaults();
    }

    void enter() {
        h.run(MM::createScene());
        mm = mainLayer<MM>(h.getScene());
        ASSERT_NE(mm, nullptr);
    }

    // --- what the child sees ---
    eng::Sprite* cover(int card) const { return h.findByName<eng::Sprite>(MM::coverName(card)); }
    eng::Sprite* plate(int card) const { return h.findByName<eng::Sprite>(MM::plateName(card)); }
    eng::Sprite* picture(int card) const { return h.findByName<eng::Sprite>(MM::pictureName(card)); }
    const MemoryBoard& deck() const { return mm->getDeck(); }
    eng::Vec2 slotOf(int card) const { return mm->Grid_Point[static_cast<size_t>(deck().slotOf(card))]; }
    bool covered(int card) const { return cover(card)->getScaleX() == 1.0f && picture(card)->getScaleX() == 0.0f; }
    bool showsFace(int card) const {
        return cover(card)->getScaleX() == 0.0f && picture(card)->getScaleX() == 1.0f &&
               plate(card)->getScaleX() == 1.0f;
    }
    static bool inputOn() { return eng::Director::getInstance()->getEventDispatcher()->isEnabled(); }
    int plays(const std::string& file) { return h.getAudio().countPlays(file); }
    int playsOf(const auto& files) {
        int n = 0;
        for (const std::string& file : files) {
            n += plays(file);
        }
        return n;
    }
    static bool stored(const std::string& key) { return eng::Settings::getInstance().getBool(key, false); }
    static int storedCoins() { return eng::Settings::getInstance().getInt("Total_Coin", 0); }
    setting_panel* panel() const { return setting_Memory_Match; }
    std::string clock() const { return h.findByName<eng::Label>(setting_panel::kTimerLabelName)->getString(); }

    // --- the child's finger: a layer point shown on the squeezed screen ---
    void tapCard(int card) {
        const eng::Vec2 onScreen = mm->convertToWorldSpace(slotOf(card));
        h.tap(onScreen.x, onScreen.y);
    }
    // Frames until the condition holds (false when `seconds` pass first).
    bool waitFor(const std::function<bool()>& condition, float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) {
            if (condition()) {
                return true;
            }
            h.frames(1);
        }
        return condition();
    }
    // Until the preview of the board has closed and input is on.
    bool waitForPlay(float seconds = 20.0f) {
        const bool ready = waitFor(
            [this] {
                if (!inputOn()) {
                    return false;
                }
                for (int card = 1; card <= deck().cards(); ++card) {
                    if (!covered(card) || cover(card)->getNumberOfRunningActions() > 0 ||
                        picture(card)->getNumberOfRunningActions() > 0) {
                        return false;
                    }
                }
                return true;
            },
            seconds);
        h.frames(1);
        return ready;
    }
    // Finds every pair, each after the last one's pop (input is off for 1.6 s after a match).
    void findAllPairs() {
        const int n = deck().pairs();
        for (int pair = 1; pair <= n; ++pair) {
            tapCard(pair);
            tapCard(pair + n);
            if (pair < n) {
                h.advance(1.7f);
            }
        }
    }

    eng::test::Harness h;
    MM* mm = nullptr;
};

TEST_F(MemoryMatchTest, SixBoardsFromHouseFourToTheNextHouse) {
    eng::Settings::getInstance().setBool("Main_Level_Open_4", true);
    eng::Settings::getInstance().flush();
    h.run(Level_Screen::createScene());
    Level_Screen* map = mainLayer<Level_Screen>(h.getScene());
    ASSERT_NE(map, nullptr);
    h.advance(1.8f);
    const auto door = [map] {
        const eng::Sprite* house = map->getHouse(4);
        return house->convertToWorldSpace(
            eng::Vec2(house->getContentSize().width * 0.5f, house->getContentSize().height * 0.25f));
    };
    for (int pass = 0; pass < 6 && door().x > 900.0f; ++pass) {
        h.press(700, 400);
        for (float x = 650; x >= 450; x -= 50) {
            h.move(x, 400);
        }
        h.release(450, 400);
        h.advance(0.5f);
    }
    ASSERT_GT(door().x, 100.0f);
    ASSERT_LT(door().x, 924.0f);
    h.tap(door());
    EXPECT_EQ(which_level, 4);
    EXPECT_FALSE(Yes_Open_MiniGame);
    h.advance(0.8f);
    mm = mainLayer<MM>(h.getScene());
    ASSERT_NE(mm, nullptr) << "house 4 opens the memory match";
    EXPECT_FALSE(mm->isMiniGamePlay());

    const int coinsBefore = storedCoins();
    for (int board = 1; board <= 6; ++board) {
        SCOPED_TRACE(board);
        ASSERT_EQ(deck().pairs(), 10) << "story boards have ten pairs";
        ASSERT_TRUE(waitForPlay());
        if (board == 1) {
            // A wrong pair first: both turn back with an encouragement.
            const int encouragements = playsOf(kEncouragement);
            tapCard(1);
            tapCard(2);
            h.advance(1.85f);
            EXPECT_TRUE(covered(1));
            EXPECT_TRUE(covered(2));
            EXPECT_EQ(playsOf(kEncouragement), encouragements + 1);
            EXPECT_TRUE(inputOn());
        }
        const int praise = playsOf(kPraise);
        findAllPairs();
        EXPECT_EQ(deck().Matched_Pairs, 10);
        h.advance(1.7f);
        EXPECT_EQ(playsOf(kPraise), praise + 10) << "one praise a pair";
        if (board < 6) {
            EXPECT_FALSE(stored("Minigame_Open_3"));
            h.advance(1.4f);
            EXPECT_EQ(mm->Board_Count, board) << "a new board 3 s after the last pair";
            EXPECT_EQ(deck().Matched_Pairs, 0);
        }
    }

    // The sixth board opens the mini-game at once and the level-complete popup after 3 s.
    EXPECT_TRUE(stored("Minigame_Open_3"));
    EXPECT_FALSE(stored("Main_Level_Open_5"));
    const int popups = plays("popup_on.mp3");
    h.advance(1.4f);
    EXPECT_TRUE(stored("Main_Level_Open_5")) << "the next house opens";
    EXPECT_EQ(plays("popup_on.mp3"), popups + 1);
    EXPECT_EQ(deck().Matched_Pairs, 10) << "no seventh board";

    // The banner of the new mini-game, then the popup, whose next button leads to house 5.
    h.advance(7.0f);
    EXPECT_GT(storedCoins(), coinsBefore) << "the level pays its coins";
    eng::MenuItemImage* next = h.findByName<eng::MenuItemImage>(setting_panel::popupButtonName(PopupButton::Next));
    ASSERT_NE(next, nullptr);
    h.tap(next);
    h.advance(1.0f);
    EXPECT_EQ(which_level, 5);
    EXPECT_EQ(mainLayer<MM>(h.getScene()), nullptr);
}

TEST_F(MemoryMatchTest, TheBoardIsDealtAndShownBeforePlay) {
    enter();
    EXPECT_FALSE(inputOn()) << "no input until the preview has closed";
    ASSERT_EQ(deck().cards(), 20);
    for (int card = 1; card <= 20; ++card) {
        EXPECT_EQ(picture(card)->getTag(), deck().pairOf(card));
        EXPECT_TRUE(
            eng::test::showsImage(picture(card), "MM_Card_Object_" + std::to_string(deck().pictureOf(card)) + ".png"));
        EXPECT_EQ(plate(card)->getPosition(), slotOf(card));
    }
    EXPECT_EQ(h.findByName(MM::kDarkPlateName)->getScaleX(), 1.0f);

    // The preview opens at T = 4.3 s and closes at 10.75 s; then every face hides and one sound plays per card.
    h.advance(4.9f);
    for (int card = 1; card <= 20; ++card) {
        EXPECT_TRUE(showsFace(card)) << card;
        EXPECT_EQ(cover(card)->getPosition(), slotOf(card)) << "the cover now lies on its own card";
    }
    EXPECT_FALSE(inputOn());
    ASSERT_TRUE(waitForPlay(7.0f));
    EXPECT_NEAR(h.getTime(), 11.0, 0.1);
    EXPECT_EQ(plays("card_mis_match.mp3"), 20);

    // The four ponies fly with wing 2 and the plain face.
    for (int pony = 1; pony <= 4; ++pony) {
        eng::SkeletonAnimation* skeleton = h.findByName<eng::SkeletonAnimation>(MM::ponyName(pony));
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->getCurrent(0)->getAnimation().getName(), "Flay");
        EXPECT_EQ(skeleton->findSlot("Wing_2")->getAlpha(), 1.0f);
        EXPECT_EQ(skeleton->findSlot("Wing_3")->getAlpha(), 0.0f);
        EXPECT_EQ(skeleton->findSlot("EyeLess_L_10")->getAlpha(), 1.0f);
    }
}

TEST_F(MemoryMatchTest, AWrongPairShakesFlipsBackAndEncourages) {
    enter();
    ASSERT_TRUE(waitForPlay());
    // Two cards of different pairs.
    const int first = 3;
    const int second = 4;
    ASSERT_NE(deck().pairOf(first), deck().pairOf(second));
    const int taps = plays("tap button.mp3");
    const int sounds = plays("card_mis_match.mp3");
    const int encouragements = playsOf(kEncouragement);
    tapCard(first);
    EXPECT_TRUE(deck().Card_Waiting);
    tapCard(second);
    EXPECT_EQ(plays("tap button.mp3"), taps + 2);
    EXPECT_FALSE(inputOn()) << "no taps while the pair turns back";
    EXPECT_FALSE(deck().Card_Waiting);

    h.advance(0.9f);
    EXPECT_TRUE(showsFace(first));
    EXPECT_TRUE(showsFace(second));
    h.advance(0.7f);  // 1.6 s and a little: faces folded, covers on their way back
    EXPECT_EQ(playsOf(kEncouragement), encouragements + 1) << "the encouragement as the covers come back";
    EXPECT_FALSE(inputOn());
    h.advance(0.2f);
    EXPECT_TRUE(covered(first));
    EXPECT_TRUE(covered(second));
    EXPECT_EQ(plays("card_mis_match.mp3"), sounds + 1);
    EXPECT_TRUE(inputOn());
    for (const int card : {first, second}) {
        EXPECT_EQ(plate(card)->getPosition(), slotOf(card) - eng::Vec2(1, 0)) << "the shake ends 1 left";
        EXPECT_EQ(picture(card)->getPosition(), slotOf(card) - eng::Vec2(1, 0));
    }

    // Both can be turned again: the first of them now waits for its partner.
    tapCard(second);
    EXPECT_EQ(deck().First_Card, second);
    const int partner = deck().pairOf(second) == second ? second + 10 : second - 10;
    tapCard(partner);
    EXPECT_EQ(deck().Matched_Pairs, 1);
}

TEST_F(MemoryMatchTest, TapsThatTurnNothing) {
    enter();
    // During the covers' flight and the preview (input comes back with the fade into a scene, so taps arrive).
    h.getDirector().getEventDispatcher()->setEnabled(true);
    h.advance(3.9f);
    tapCard(1);
    h.advance(0.5f);
    tapCard(2);
    EXPECT_FALSE(deck().Card_Waiting) << "no card turns before the board is in play";
    ASSERT_TRUE(waitForPlay());
    for (int card = 1; card <= 20; ++card) {
        EXPECT_TRUE(covered(card));
    }

    // A turned card tapped again, a matched card, and a spot between cards.
    tapCard(5);
    tapCard(5);
    EXPECT_EQ(deck().First_Card, 5);
    EXPECT_TRUE(deck().Card_Waiting);
    const int partner = deck().pairOf(5) == 5 ? 15 : 5 - 10;
    tapCard(partner);
    ASSERT_EQ(deck().Matched_Pairs, 1);
    h.advance(1.7f);
    ASSERT_TRUE(inputOn());
    EXPECT_EQ(picture(5)->getOpacity(), 160);
    EXPECT_EQ(picture(partner)->getOpacity(), 150);
    const int taps = plays("tap button.mp3");
    tapCard(5);
    tapCard(partner);
    const eng::Vec2 between = mm->convertToWorldSpace(mm->Grid_Point[1] + eng::Vec2(77.5f, 0));
    h.tap(between.x, between.y);
    EXPECT_EQ(plays("tap button.mp3"), taps);
    EXPECT_FALSE(deck().Card_Waiting);
}

class MemoryMiniGameTest : public MemoryMatchTest {
protected:
    void SetUp() override {
        MemoryMatchTest::SetUp();
        eng::Settings::getInstance().setBool("Minigame_Open_3", true);
        eng::Settings::getInstance().flush();
        which_level = 15;
    }
    // The menu's memory-match tile, as the child opens it.
    void enterFromTheMenu() {
        h.run(minigame_levelscreen::createScene());
        minigame_levelscreen* menu = mainLayer<minigame_levelscreen>(h.getScene());
        ASSERT_NE(menu, nullptr);
        h.advance(1.5f);
        h.tap(menu->getTile(2));
        h.advance(2.5f);
        mm = mainLayer<MM>(h.getScene());
        ASSERT_NE(mm, nullptr) << "the tile opens the memory match";
        ASSERT_TRUE(Yes_Open_MiniGame);
        ASSERT_TRUE(mm->isMiniGamePlay());
    }
};

TEST_F(MemoryMiniGameTest, BoardsGrowAgainstTheCountdownAndATimeoutCostsALife) {
    enterFromTheMenu();
    const double entered = h.getTime();

    // Board 1: two pairs in two columns against 40 s.
    ASSERT_EQ(deck().pairs(), 2);
    EXPECT_EQ(mm->Board_Seconds, 40);
    EXPECT_EQ(panel()->MiniGame_Time, 40.0f);
    EXPECT_EQ(clock(), "00:40");
    EXPECT_EQ(h.findByName(MM::kDarkPlateName)->getScaleX(), 0.38f);
    ASSERT_TRUE(waitForPlay());
    const int coins = storedCoins();
    findAllPairs();
    EXPECT_EQ(storedCoins(), coins + 10) << "a finished board pays 10 coins";
    const float left = panel()->MiniGame_Time;
    h.advance(2.0f);
    EXPECT_EQ(panel()->MiniGame_Time, left) << "the clock stops with the last pair";

    // Board 2 is built 1 s after the check 3 s after the last pair: three pairs against 60 s.
    h.advance(2.1f);
    ASSERT_EQ(deck().pairs(), 3);
    EXPECT_EQ(deck().Matched_Pairs, 0);
    EXPECT_EQ(mm->Board_Seconds, 60);
    EXPECT_EQ(panel()->MiniGame_Time, 60.0f);
    EXPECT_EQ(total_life, 4);

    // Board 2 runs out: the panel takes a life and a bigger board follows.
    ASSERT_TRUE(waitForPlay());
    tapCard(1);
    ASSERT_TRUE(waitFor([this] { return panel()->MiniGame_Time == 0.0f; }, 70.0f));
    EXPECT_EQ(total_life, 3);
    EXPECT_EQ(clock(), "00:00");
    h.advance(1.1f);
    EXPECT_EQ(deck().pairs(), 4) << "a timed-out board counts for the size";
    EXPECT_FALSE(deck().Card_Waiting);
    EXPECT_EQ(mm->Board_Seconds, 80);
    EXPECT_EQ(storedCoins(), coins + 10) << "and pays nothing";
    EXPECT_GT(h.getTime() - entered, 60.0) << "the countdown ran its 60 s";

    // Three more timeouts, hastened: the last life goes through the panel like the others, and only then does the
    // failed popup open, with every heart empty.
    for (const int lives : {2, 1}) {
        ASSERT_TRUE(waitForPlay());
        panel()->MiniGame_Time = 2.0f;
        ASSERT_TRUE(waitFor([this] { return panel()->MiniGame_Time == 0.0f; }, 3.0f));
        EXPECT_EQ(total_life, lives);
        h.advance(1.1f);
    }
    ASSERT_EQ(deck().pairs(), 6) << "one life left still plays the next board";
    EXPECT_EQ(mm->Board_Seconds, 120);
    ASSERT_TRUE(waitForPlay());
    const int popups = plays("popup_on.mp3");
    panel()->MiniGame_Time = 2.0f;
    ASSERT_TRUE(waitFor([this] { return panel()->MiniGame_Time == 0.0f; }, 3.0f));
    EXPECT_EQ(total_life, 0);
    const int taps = plays("tap button.mp3");
    tapCard(1);
    EXPECT_EQ(plays("tap button.mp3"), taps) << "a lost board turns no card";
    h.advance(2.5f);
    EXPECT_EQ(deck().pairs(), 6) << "no board after the last life";
    EXPECT_EQ(plays("popup_on.mp3"), popups + 1) << "the level-failed popup instead";
    EXPECT_EQ(h.findByName<eng::Sprite>(setting_panel::kTitleName)->getTexture(),
              eng::TextureCache::getInstance()->addImage("Level_failed_txt.png"));
    EXPECT_EQ(h.findByName<eng::ProgressTimer>(setting_panel::heartFillName(1))->getPercentage(), 0.0f);
}

TEST_F(MemoryMiniGameTest, RunAsAMiniGameBeforeItIsOpenItPlaysLikeTheStory) {
    eng::Settings::getInstance().setBool("Minigame_Open_3", false);
    Yes_Open_MiniGame = true;
    enter();
    EXPECT_FALSE(mm->isMiniGamePlay());
    EXPECT_EQ(deck().pairs(), 10);
    ASSERT_TRUE(waitForPlay());
    const int coins = storedCoins();
    findAllPairs();
    h.advance(4.5f);
    EXPECT_EQ(storedCoins(), coins) << "no coins";
    EXPECT_EQ(deck().pairs(), 10);
    EXPECT_EQ(deck().Matched_Pairs, 0) << "the next board";
    EXPECT_EQ(h.findByName<eng::Label>(setting_panel::kTimerLabelName)->getString(), "") << "no countdown";
}

}  // namespace
