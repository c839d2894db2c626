// A seeded random player on the real bubble scenes: it shoots as soon as the game lets it, through several levels
// and challenges, and uses the items now and then. Whenever nothing on the board moves, the model and the screen must
// agree: a ball sprite exactly in the cells that hold a ball, showing that ball, on its cell, and no sprite besides.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/storage/Settings.h"
#include "engine/ui/MenuItemSprite.h"
#include "game/app/Globals.h"
#include "game/bubble/GameChallengeScene.h"
#include "game/bubble/GameScene.h"
#include "tests/game/bubble/BubbleBoardCheck.h"
#include "tests/game/bubble/BubbleTestScreen.h"
#include "tests/support/Harness.h"
#include "tests/support/MainLayer.h"

namespace {

constexpr int kShots = 2000;
constexpr int kShotsPerGame = 160;
// The player acts on every frame; the test looks in between, to use an item the player asked for.
constexpr int kFramesPerLook = 30;
constexpr std::array<int, 9> kLevels = {1, 2, 12, 30, 37, 55, 98, 115, 130};
// Timers of the effects that take balls out of the model first and off the screen one by one.
constexpr std::array<const char*, 8> kEffectTimers = {
    "onOneStepEffectTimer",     "onRemoveBombEffectTimer",       "onLightningBallEffectTimer",
    "onBrokenBallEffectTimer",  "onWaterBallEffectLeftTimer",    "onWaterBallEffectRightTimer",
    "onRemoveColorEffectTimer", "onRemoveBombByItemEffectTimer",
};

// Whether anything on the board is still on its way: an effect timer, a ball sprite or tool under an action, or the
// fast drop.
bool boardIsStill(const BubbleGame& game) {
    if (playOf(game).fastDropping) return false;
    for (const char* key : kEffectTimers) {
        if (game.isScheduled(key)) return false;
    }
    for (const eng::Node* child : game.getChildren()) {
        const int tag = child->getTag();
        const bool ball = tag >= BubbleGame::kBallTagBase && tag < BubbleGame::kBallTagBase + BubbleBoard::kCells;
        const bool tool = tag >= BubbleGame::kHammerCursorTag && tag <= BubbleGame::kRemoverCursorTag;
        if ((ball || tool) && child->getNumberOfRunningActions() > 0) return false;
    }
    return true;
}

struct SoakReport {
    int shots = 0;
    int games = 0;
    int stillFrames = 0;
    std::string fault;
};

class BubbleSoak : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override {
        bubble_test::useTallPhone(15, true);
        eng::seedRandom(GetParam());
        m_player.seed(GetParam());
        eng::Settings& store = eng::Settings::getInstance();
        store.setInt("complete_level", 130);
        store.flush();
    }

    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_player); }

    // Enough of every item to use them all the way.
    static void topUpItems() {
        eng::Settings& store = eng::Settings::getInstance();
        for (int k = 0; k < BubbleGame::kItemCount; ++k) {
            const std::string key = "Bubble_Shooter_Item_" + std::to_string(k);
            if (store.getInt(key, 0) < 3) store.setInt(key, 20);
        }
        store.flush();
    }

    BubbleGame* startGame(int index) {
        const bool challenge = index % 3 == 0;
        eng::Settings& store = eng::Settings::getInstance();
        store.setInt("current_level", kLevels[static_cast<size_t>(uniform(0, kLevels.size() - 1))]);
        store.flush();
        topUpItems();
        h.run(challenge ? GameChallengeScene::scene() : GameScene::scene());
        BubbleGame* game = eng::test::mainLayer<BubbleGame>(h.getScene());
        // Checks every frame, after the game's own callbacks of that frame.
        eng::Node* watcher = eng::Node::create();
        h.getScene()->addChild(watcher);
        watcher->schedule(
            [this, game](float) {
                if (!playOf(*game).gameReady || !m_report.fault.empty()) return;
                if (boardIsStill(*game)) {
                    ++m_report.stillFrames;
                    m_report.fault = bubble_test::boardDisagreement(*game);
                }
                const int before = m_report.shots;
                playerTurn(*game);
                m_gameShots += m_report.shots - before;
            },
            "soakWatch");
        // The software renderer would take most of the run: the board is looked at through its nodes, not pixels.
        game->setVisible(false);
        return game;
    }

    bool mayShoot(const BubbleGame& game) const {
        return playOf(game).gameReady && !playOf(game).fastDropping &&
               game.getChildByTag(BubbleGame::kShotTag) == nullptr &&
               (game.getMode().shotLimit == 0 || playOf(game).shotsLeft > 0) && !Resume_Value &&
               itemsOf(game).state().itemMode < 0;
    }

    // The player's turn on every frame: it shoots at once when the game allows it, as a release of the finger above
    // the shooter line does, or now and then asks for an item, which the next pause between frames uses.
    void playerTurn(BubbleGame& game) {
        if (m_itemWanted || !mayShoot(game)) return;
        if (uniform(0, 99) < 8) {
            m_itemWanted = true;
            return;
        }
        const float a = static_cast<float>(uniform(32, 163)) * 3.14159265f / 180.0f;
        playOf(game).boardSettled = false;
        game.fire(fieldOf(game).currentBallPos + eng::Vec2(std::cos(a), std::sin(a)) * 320.0f);
        ++m_report.shots;
    }

    // A random item through its button, then for a tool a drag onto a ball of the board, or put away below the line
    // when no ball is in reach.
    void useItem(BubbleGame& game) {
        m_itemWanted = false;
        topUpItems();
        // Drawn while the finger is on it, as menus take touches only on what is shown.
        game.setVisible(true);
        h.frames(1);
        h.tap(game.getItemButton(uniform(0, BubbleGame::kItemCount - 1)));
        if (itemsOf(game).state().itemMode >= 0) dragTool(game);
        game.setVisible(false);
    }

    void dragTool(BubbleGame& game) {
        eng::Vec2 target{fieldOf(game).currentBallPos.x, fieldOf(game).shooterLineY - 20.0f};
        for (int i = 0; i < 40; ++i) {
            const int cell = uniform(0, BubbleBoard::kCells - 1);
            const eng::Vec2 p = fieldOf(game).cellPosition(cell);
            if (fieldOf(game).board.ballLogic[static_cast<size_t>(cell)] > 0 &&
                p.y > fieldOf(game).shooterLineY + 20.0f && p.y < winSize.height) {
                target = p;
                break;
            }
        }
        bubble_test::pressLayer(h, game, target);
        const eng::Vec2 moved = game.convertToWorldSpace(target + eng::Vec2(2.0f, 2.0f));
        h.move(moved.x, moved.y);
        bubble_test::releaseLayer(h, game, target + eng::Vec2(2.0f, 2.0f));
    }

    SoakReport play() {
        for (int index = 0; m_report.shots < kShots && m_report.fault.empty(); ++index) {
            BubbleGame* game = startGame(index);
            ++m_report.games;
            for (int second = 0; second < 20 && !playOf(*game).gameReady; ++second) h.advance(1.0f);
            m_gameShots = 0;
            while (playOf(*game).gameReady && m_report.fault.empty() && m_gameShots < kShotsPerGame &&
                   m_report.shots < kShots) {
                h.frames(kFramesPerLook);
                if (m_itemWanted && playOf(*game).gameReady) useItem(*game);
            }
            if (!m_report.fault.empty()) {
                m_report.fault += " (game " + std::to_string(index) + ", " +
                                  (game->getMode().playsMapLevel ? "level " + std::to_string(playOf(*game).currentLevel)
                                                                 : std::string("challenge")) +
                                  ", shot " + std::to_string(m_report.shots) + ")";
            }
        }
        return m_report;
    }

    eng::test::Harness h;
    std::mt19937 m_player;
    SoakReport m_report;
    int m_gameShots = 0;
    bool m_itemWanted = false;
};

TEST_P(BubbleSoak, BoardModelAndSpritesAgreeWheneverTheBoardIsStill) {
    const SoakReport report = play();
    EXPECT_EQ(report.fault, "");
    EXPECT_GE(report.shots, kShots);
    EXPECT_GT(report.stillFrames, report.shots) << "the check must have looked at the board often";
    std::printf("seed %u: %d shots in %d games, %d still frames checked\n", GetParam(), report.shots, report.games,
                report.stillFrames);
}

INSTANTIATE_TEST_SUITE_P(Seeds, BubbleSoak, ::testing::Values(1u, 2u, 3u, 4u));

}  // namespace
